// PUT, DELETE, raw and multipart bodies, and HTTPS against a server trusted through the extra
// authority file (verification is never switched off).

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/FileUtil.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::WebRequest;
using testing_support::LocalHttpServer;

// Sends and polls until done (a few seconds at most).
void Finish(WebRequest& request) {
  request.Send();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Poll comes first in the condition, so the request is polled at least once and is not polled
  // again after it is done.
  while (!request.Poll() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // A fatal check leaves only this function; the calling test goes on, so its own checks still run
  // after a timeout.
  ASSERT_TRUE(request.IsDone());
}

// Answers with the verb, the content type and the body joined by spaces, so one comparison of the
// text shows all that the server received.
void Echo(httplib::Server& routes) {
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.body, "text/plain");
  };
  routes.Put("/echo", echo);
  routes.Delete("/echo", echo);
  routes.Post("/echo", echo);
}

TEST(WebRequestVerbs, PutDeleteAndRawPostSendTheirVerbAndBodyAsTheyStand) {
  LocalHttpServer server;
  Echo(server.Routes());
  server.Start();
  struct Case {
    const char* name;
    std::unique_ptr<WebRequest> request;
    std::string expected;
  };
  // The requests are made here but sent one by one in the loop. The body with a NUL inside gives
  // its length, so a sender that stops at the NUL is noticed. The delete has neither type nor
  // body, which leaves the two separating spaces at the end.
  Case cases[] = {
      {"put", WebRequest::Put(server.Url() + "/echo", std::string("a\0b", 3), "application/json;charset=utf-16le"),
       "PUT application/json;charset=utf-16le " + std::string("a\0b", 3)},
      {"raw post", WebRequest::PostRaw(server.Url() + "/echo", "{\"x\":1}", "application/json"),
       "POST application/json {\"x\":1}"},
      {"delete", WebRequest::Delete(server.Url() + "/echo"), "DELETE  "},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Finish(*c.request);
    EXPECT_FALSE(c.request->HasError()) << c.request->Error();
    EXPECT_EQ(c.request->Text(), c.expected);
    EXPECT_EQ(c.request->ResponseCode(), 200);
  }
}

TEST(WebRequestVerbs, MultipartSendsFieldsThenFilesWithTheirNames) {
  LocalHttpServer server;
  std::string seen;
  // The handler writes to seen by reference, and the test reads it only after the request has
  // finished. A failed check in the handler leaves just the handler, so "stored" is then not sent.
  server.Routes().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
    // Parts are fetched by name, so the text collected follows this list and not their order on
    // the wire.
    for (const char* name : {"company", "file"}) {
      ASSERT_TRUE(req.has_file(name)) << name;
      const httplib::MultipartFormData part = req.get_file_value(name);
      seen += std::string(name) + "=" + part.content + "(" + part.filename + ");";
    }
    res.set_content("stored", "text/plain");
  });
  server.Start();
  auto request = WebRequest::PostMultipart(server.Url() + "/upload",
                                           {{"company", "Наша", "", ""}, {"file", std::string("\x89PNG\0", 5), "a.png", ""}});
  Finish(*request);
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "stored");
  // The plain field has no file name, hence the empty brackets. The five file bytes, with 0x89 and
  // the final NUL, must arrive unchanged.
  EXPECT_EQ(seen, "company=Наша();file=" + std::string("\x89PNG\0", 5) + "(a.png);");
}

TEST(WebRequestVerbs, HttpsIsVerifiedAgainstTheSystemAndTheExtraAuthorities) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  server.Start();
  testing_support::TempDir temp;
  const std::filesystem::path notPem = temp.Path() / "not.pem";
  // This file exists and can be read but holds no certificate, which has to give a different error
  // from a file that is missing.
  ASSERT_TRUE(engine::WriteFileAtomic(notPem, "no certificate here"));
  struct Case {
    const char* name;
    std::string caFile;
    bool ok;
    std::string errorPart;
  };
  const Case cases[] = {
      {"the fixture's certificate trusted", server.CaFile().string(), true, ""},
      {"only the system's authorities", "", false, "certificate"},
      {"a file without certificates", notPem.string(), false, "holds no certificate"},
      {"a missing file", (temp.Path() / "missing.pem").string(), false, "cannot be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One static setting serves all requests, so each case sets it anew before making its own
    // request.
    WebRequest::SetExtraTrustedCaFile(c.caFile);
    auto request = WebRequest::Get(server.Url() + "/hello");
    Finish(*request);
    EXPECT_EQ(!request->HasError(), c.ok) << request->Error();
    if (c.ok) {
      EXPECT_EQ(request->Text(), "hi");
    } else {
      EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << request->Error();
      // The connection fails before any HTTP answer, so this counts as a network error and there
      // is no status code.
      EXPECT_TRUE(request->IsNetworkError());
      EXPECT_EQ(request->ResponseCode(), 0);
    }
  }
  // The setting would otherwise stay in force for later tests in the same process.
  WebRequest::SetExtraTrustedCaFile("");
}

TEST(WebRequestVerbs, AnErrorStatusIsAnHttpErrorAndKeepsItsBody) {
  LocalHttpServer server;
  server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such page", "text/plain");
  });
  server.Start();
  auto request = WebRequest::Get(server.Url() + "/missing");
  Finish(*request);
  // The server did answer, so this is an HTTP error and not a network error; the two kinds are
  // told apart by these calls.
  EXPECT_TRUE(request->IsHttpError());
  EXPECT_FALSE(request->IsNetworkError());
  EXPECT_EQ(request->Text(), "no such page");
  EXPECT_NE(request->Error().find("404"), std::string::npos);
}

}  // namespace

namespace {

// A post redirected with 307 is sent again with its body only to its own scheme and server.
TEST(WebRequestVerbs, APostIsRedirectedOnlyWithinItsOwnSchemeAndServer) {
  // The first server speaks TLS, so that a redirect to a plain address is a change of scheme,
  // while the second stands for another server.
  LocalHttpServer api(LocalHttpServer::Mode::Tls), other;
  api.Routes().Post("/moved", [](const httplib::Request&, httplib::Response& res) {
    // The codes 307 and 308 ask the client to repeat the same method with the same body, so
    // following one would hand the body to the new address.
    res.status = 307;
    // A relative location is resolved against the address of the request, so it stays on the same
    // scheme and server.
    res.set_header("Location", "/echo");
  });
  Echo(api.Routes());
  Echo(other.Routes());
  other.Start();
  const std::string otherUrl = other.Url();
  api.Routes().Post("/to-other", [otherUrl](const httplib::Request&, httplib::Response& res) {
    res.status = 307;
    res.set_header("Location", otherUrl + "/echo");
  });
  // The server is captured by reference and its plain address is read when the request comes,
  // after the server has been started below.
  api.Routes().Post("/to-plain", [&api](const httplib::Request&, httplib::Response& res) {
    res.status = 308;
    res.set_header("Location", api.HttpUrl() + "/echo");
  });
  // One slash after the scheme: the URL parser that follows it still reads a host there.
  const auto oneSlash = [](std::string url) { return url.replace(url.find("://"), 3, ":/"); };
  api.Routes().Post("/to-other-one-slash", [otherUrl, oneSlash](const httplib::Request&, httplib::Response& res) {
    res.status = 307;
    res.set_header("Location", oneSlash(otherUrl) + "/echo");
  });
  api.Routes().Post("/to-plain-one-slash", [&api, oneSlash](const httplib::Request&, httplib::Response& res) {
    res.status = 308;
    res.set_header("Location", oneSlash(api.HttpUrl()) + "/echo");
  });
  // The same spelling with the server's own address must still be followed, so refusing all
  // one-slash locations would not do.
  api.Routes().Post("/same-one-slash", [&api, oneSlash](const httplib::Request&, httplib::Response& res) {
    res.status = 307;
    res.set_header("Location", oneSlash(api.Url()) + "/echo");
  });
  api.Start();
  // Without this the TLS connection would fail, and no case would get as far as its redirect.
  WebRequest::SetExtraTrustedCaFile(api.CaFile().string());
  struct Case {
    const char* path;
    bool followed;
  };
  for (const Case& c : {Case{"/moved", true}, Case{"/to-other", false}, Case{"/to-plain", false},
                        Case{"/to-other-one-slash", false}, Case{"/to-plain-one-slash", false},
                        Case{"/same-one-slash", true}}) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::PostRaw(api.Url() + c.path, "token=secret-body", "application/x-www-form-urlencoded");
    Finish(*request);
    if (c.followed) {
      EXPECT_FALSE(request->HasError()) << request->Error();
      // The echo shows that the verb, the content type and the body all survived the second
      // sending.
      EXPECT_EQ(request->Text(), "POST application/x-www-form-urlencoded token=secret-body");
    } else {
      EXPECT_TRUE(request->HasError());
      // The error has to name the refused redirect; a failed connection would also be an error but
      // would prove nothing here.
      EXPECT_NE(request->Error().find("is not sent to another scheme or server"), std::string::npos) << request->Error();
      EXPECT_EQ(request->Text(), "");
    }
  }
  WebRequest::SetExtraTrustedCaFile("");
  // Checked from the receiving side, after all cases: an error at the client alone would not show
  // that the body was held back.
  EXPECT_TRUE(other.Requests().empty()) << "the other server never saw the body";
}

// A GET told to keep to its host follows a redirect on that host (another port too) and ends with
// an error at one to another host, which never sees the request.
TEST(WebRequestVerbs, AGetKeptToItsHostIsNotSentToAnotherHost) {
  // The first server only redirects or answers itself; the second is the same host on another
  // port, and the third is reached under another host name.
  LocalHttpServer device, samePort, other;
  samePort.Routes().Get("/state", [](const httplib::Request&, httplib::Response& res) { res.set_content("on", "text/plain"); });
  other.Routes().Get("/state", [](const httplib::Request&, httplib::Response& res) { res.set_content("other", "text/plain"); });
  samePort.Start();
  other.Start();
  // The addresses are built after these servers have started and are copied into the redirecting
  // handlers below.
  const std::string sameHost = samePort.Url() + "/state";
  // The same loopback server named by another host name.
  const std::string otherHost = "http://localhost:" + other.Url().substr(other.Url().rfind(':') + 1) + "/state";
  device.Routes().Get("/here", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/there"); });
  device.Routes().Get("/there", [](const httplib::Request&, httplib::Response& res) { res.set_content("there", "text/plain"); });
  device.Routes().Get("/port", [sameHost](const httplib::Request&, httplib::Response& res) { res.set_redirect(sameHost); });
  device.Routes().Get("/away", [otherHost](const httplib::Request&, httplib::Response& res) { res.set_redirect(otherHost); });
  device.Start();
  struct Case {
    const char* path;
    bool keep;
    const char* text;  // null: refused
  };
  // The same redirect to another host is tried twice, once refused and once followed, so the
  // refusal is shown to come from the setting and not from an unreachable server.
  for (const Case& c : {Case{"/here", true, "there"}, Case{"/port", true, "on"}, Case{"/away", true, nullptr},
                        Case{"/away", false, "other"}}) {
    SCOPED_TRACE(std::string(c.path) + (c.keep ? " kept" : " free"));
    auto request = WebRequest::Get(device.Url() + c.path);
    // Set before Finish, which sends the request.
    request->SetRedirectsKeepToHost(c.keep);
    Finish(*request);
    if (c.text) {
      EXPECT_FALSE(request->HasError()) << request->Error();
      EXPECT_EQ(request->Text(), c.text);
    } else {
      EXPECT_TRUE(request->HasError());
      EXPECT_NE(request->Error().find("is not sent to another host"), std::string::npos) << request->Error();
      EXPECT_EQ(request->Text(), "");
    }
  }
  // Two requests were pointed at the other host. The kept one must not arrive and the free one
  // must, which makes exactly one.
  EXPECT_EQ(other.Requests().size(), 1u) << "only the request free to go reached the other host";
}

}  // namespace
