// The demo server: the PDF of a 1,000-row estimate against libharu writing the same table
// directly (same font, strings and page breaks, no measuring), the XLSX of it against
// libxlsxwriter writing the same cells alone, and a content file served over the server's HTTPS
// (libcurl on a kept-alive connection, as the program asks) against reading the same file from disk. Each iteration times the
// operation and its floor side by side.

#include <benchmark/benchmark.h>
#include <hpdf.h>
#include <curl/curl.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "bench/BenchTiming.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace {

namespace fs = std::filesystem;

demo_server::Estimate ThousandRows() {
  demo_server::Estimate estimate;
  for (int i = 1; i <= 1000; ++i) {
    demo_server::EstimateRow row;
    row.number = i;
    row.name = "Шкаф-купе «Версаль» модуль " + std::to_string(i);
    row.count = 1 + i % 3;
    row.price = 1000 + i;
    row.fullPrice = row.price * static_cast<double>(row.count);
    estimate.total += row.fullPrice;
    estimate.rows.push_back(row);
  }
  return estimate;
}

// libharu alone: the same table's strings drawn at the same places, 45 rows a page.
std::size_t BarePdf(const demo_server::Estimate& estimate, const fs::path& font) {
  HPDF_Doc doc = HPDF_New(nullptr, nullptr);
  HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);
  HPDF_Font f = HPDF_GetFont(doc, HPDF_LoadTTFontFromFile(doc, font.c_str(), HPDF_TRUE), "CP1251");
  HPDF_Page page = nullptr;
  float y = 0;
  for (std::size_t i = 0; i < estimate.rows.size(); ++i) {
    if (i % 45 == 0) {
      page = HPDF_AddPage(doc);
      HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
      HPDF_Page_SetFontAndSize(page, f, 9);
      y = 780;
    }
    const demo_server::EstimateRow& row = estimate.rows[i];
    const std::string cells[] = {std::to_string(i + 1), demo_server::ToCp1251(row.name), std::to_string(row.count),
                                 std::to_string(row.price), std::to_string(row.fullPrice)};
    const float x[] = {43, 75, 330, 380, 467};
    HPDF_Page_BeginText(page);
    for (int c = 0; c < 5; ++c) HPDF_Page_TextOut(page, x[c], y, cells[c].c_str());
    HPDF_Page_EndText(page);
    HPDF_Page_MoveTo(page, 40, y - 4);
    HPDF_Page_LineTo(page, 555, y - 4);
    HPDF_Page_Stroke(page);
    y -= 16;
  }
  HPDF_SaveToStream(doc);
  const std::size_t size = HPDF_GetStreamSize(doc);
  std::string bytes(size, '\0');
  HPDF_UINT32 read = static_cast<HPDF_UINT32>(size);
  HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
  HPDF_Free(doc);
  return read;
}

std::size_t BareXlsx(const demo_server::Estimate& estimate, const fs::path& file) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  std::string tmp = file.parent_path().string();
  options.tmpdir = tmp.data();
  lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Смета");
  lxw_row_t r = 1;
  for (const demo_server::EstimateRow& row : estimate.rows) {
    worksheet_write_number(sheet, r, 0, row.number, nullptr);
    worksheet_write_string(sheet, r, 1, row.name.c_str(), nullptr);
    worksheet_write_number(sheet, r, 2, static_cast<double>(row.count), nullptr);
    worksheet_write_number(sheet, r, 3, row.price, nullptr);
    worksheet_write_number(sheet, r, 4, row.fullPrice, nullptr);
    ++r;
  }
  workbook_close(book);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ec;
  fs::remove(file, ec);
  return bytes.size();
}

void BM_PdfOfA1000RowEstimate(benchmark::State& state) {
  const fs::path font = demo_server::FindCyrillicFont();
  if (font.empty()) {
    state.SkipWithError("no Cyrillic TrueType font installed");
    return;
  }
  const demo_server::Estimate estimate = ThousandRows();
  bench::Samples ours, bare;
  for (auto _ : state) {
    std::string error;
    ours.Time([&] { benchmark::DoNotOptimize(demo_server::EstimatePdf(estimate, font, error)); });
    bare.Time([&] { benchmark::DoNotOptimize(BarePdf(estimate, font)); });
  }
  state.counters["pdf_ms"] = ours.Median();
  state.counters["bare_libharu_ms"] = bare.Median();
  state.counters["x_bare_libharu"] = ours.Median() / bare.Median();
}
BENCHMARK(BM_PdfOfA1000RowEstimate)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_XlsxOfA1000RowEstimate(benchmark::State& state) {
  testing_support::TempDir dir;
  const demo_server::Estimate estimate = ThousandRows();
  bench::Samples ours, bare;
  for (auto _ : state) {
    std::string error;
    ours.Time([&] { benchmark::DoNotOptimize(demo_server::EstimateXlsx(estimate, dir.Path(), error)); });
    bare.Time([&] { benchmark::DoNotOptimize(BareXlsx(estimate, dir.Path() / "bare.xlsx")); });
  }
  state.counters["xlsx_ms"] = ours.Median();
  state.counters["bare_libxlsxwriter_ms"] = bare.Median();
  state.counters["x_bare_libxlsxwriter"] = ours.Median() / bare.Median();
}
BENCHMARK(BM_XlsxOfA1000RowEstimate)->Unit(benchmark::kMillisecond)->Iterations(15);

// The content file the two serving benchmarks ask for, its request path and its bytes.
constexpr const char* kContentPath = "/DirazuvudOzezavo/Bundles/model_android";

std::string ContentBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  return bytes;
}

fs::path WriteContentFile(const fs::path& root, const std::string& bytes) {
  const fs::path file = root / "DirazuvudOzezavo" / "Bundles" / "model_android";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// The bare floor: the file read from disk (the page cache) with one read of its size.
void ReadFromDisk(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string read(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(read.data(), static_cast<std::streamsize>(read.size()));
  benchmark::DoNotOptimize(read.data());
}

// A content file of `bytes` served over HTTPS against reading it from disk.
void BM_AContentFileServed(benchmark::State& state) {
  testing_support::TempDir content, data;
  const std::string bytes = ContentBytes(static_cast<std::size_t>(state.range(0)));
  const fs::path file = WriteContentFile(content.Path(), bytes);
  demo_server::DemoServerOptions options;
  options.content = content.Path();
  options.data = data.Path();
  demo_server::DemoServer server(options);
  std::string error;
  if (!server.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // libcurl, as the program's web requests: one handle, so the connection is kept alive.
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  std::string body;
  const std::string url = server.HttpsUrl() + kContentPath;
  const std::string ca = server.CaFile().string();
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, n);
    return n;
  });
  auto get = [&] {
    body.clear();
    return curl_easy_perform(curl.get()) == CURLE_OK && body.size() == bytes.size();
  };
  get();  // the connection and its handshake
  // Without the request log: the floor is the server's work, not the terminal's.
  std::streambuf* log = std::cerr.rdbuf(nullptr);
  bench::Samples served, disk;
  for (auto _ : state) {
    served.Time([&] {
      if (!get()) state.SkipWithError("the file was not served whole");
    });
    disk.Time([&] { ReadFromDisk(file); });
  }
  std::cerr.rdbuf(log);
  state.counters["served_ms"] = served.Median();
  state.counters["disk_ms"] = disk.Median();
  state.counters["x_disk"] = served.Median() / disk.Median();
}
BENCHMARK(BM_AContentFileServed)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(200);

// The server's own work for the same request (path checks, size and date, the file read once)
// against the bare disk read: what serving costs before the transport's round trip.
void BM_AContentFileAnswered(benchmark::State& state) {
  testing_support::TempDir content;
  const fs::path root = fs::weakly_canonical(content.Path());
  const std::string bytes = ContentBytes(static_cast<std::size_t>(state.range(0)));
  const fs::path file = WriteContentFile(root, bytes);
  bench::Samples answered, disk;
  for (auto _ : state) {
    answered.Time([&] {
      demo_server::ContentAnswer answer = demo_server::AnswerContentFile(root, kContentPath);
      if (answer.status != 200 || answer.body.size() != bytes.size()) state.SkipWithError("the file was not answered whole");
      benchmark::DoNotOptimize(answer.body.data());
    });
    disk.Time([&] { ReadFromDisk(file); });
  }
  state.counters["answered_ms"] = answered.Median();
  state.counters["disk_ms"] = disk.Median();
  state.counters["x_disk"] = answered.Median() / disk.Median();
}
BENCHMARK(BM_AContentFileAnswered)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
