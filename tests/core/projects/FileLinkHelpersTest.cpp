/*
 * Exercises small helpers for the clipboard, links, the file panel, shared projects, estimate
 * files and the background picture. Each touches something outside the program, so the fixture
 * swaps the static hooks for recorders and moves the data folder into a temporary directory. Tests
 * then compare what the recorders, the toasts, the top dialog and the log hold. Some helpers act
 * within the call, while others need a world step to start or to finish.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/projects/CopyToClipboard.h"
#include "core/projects/FileSaver.h"
#include "core/projects/GetSharedProjectHelper.h"
#include "core/projects/ImagePickerController.h"
#include "core/projects/OpenLinkHelper.h"
#include "core/projects/OpenUrl.h"
#include "core/base/PhoneFilePicker.h"
#include "core/projects/SaveFilesPanel.h"
#include "core/projects/SubstrateController.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/Utils.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "projects/PlanTemplatesController.h"
#include "projects/RoomManagerNetController.h"
#include "scene/RoomManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
namespace fs = std::filesystem;

// Records the links it is asked to load and loads nothing, so a test sees exactly what the helper
// passed on.
class LinkRooms : public RoomManager {
 public:
  std::vector<std::string> links;
  void LoadRoomFromPlayersPrefsByLink(const std::string& link) override { links.push_back(link); }
};

// The three overrides write to one list, so the test sees the order of the calls as well as their
// targets.
class Templates : public PlanTemplatesController {
 public:
  std::vector<std::string> calls;
  void UploadVRTemplate() override { calls.push_back("vr template"); }
  void UploadCompanyTemplate() override { calls.push_back("company template"); }
  void UploadVR() override { calls.push_back("vr"); }
};

// Keeps the recorders for opened links and copied text. The hooks capture this fixture, so they
// must not outlive it.
class Helpers : public ::testing::Test {
 protected:
  Helpers() {
    // The data folder is one level below the temporary directory, which leaves a place above it
    // where a test can look for files that were written too high.
    engine::Paths::SetPersistentDataPath(dir / "data");
    Utils::urlOpener = [this](const std::string& url) { opened.push_back(url); };
    CopyToClipboard::clipboardWriter = [this](const std::string& text) {
      clipboard = text;
      return true;
    };
  }
  // All these settings are static. The pick handler is set by only one test but is cleared here
  // for all of them, since it refers to that test's local variables.
  ~Helpers() override {
    engine::Paths::SetPersistentDataPath({});
    Utils::urlOpener = nullptr;
    CopyToClipboard::clipboardWriter = nullptr;
    PhoneFilePicker::pickHandler = nullptr;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    // Asks for the manager without requiring one: if there is none yet, no toast has been shown
    // and the list is empty.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts()) out.push_back(t.text);
    return out;
  }
  const engine::ui::DialogAlert* TopDialog() const {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }

  engine::World world;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  std::vector<std::string> opened;
  std::string clipboard;
};

// The success toast depends on the writer's answer, so the test runs an empty text, an accepted
// text and a refused one.
TEST_F(Helpers, CopyPutsTheTextOnTheClipboardAndEmptyTextIsRefused) {
  CopyToClipboard::Copy("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[CopyToClipboard] text to copy is null"));
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(clipboard, "");

  CopyToClipboard::Copy("https://x.example/render/1");
  EXPECT_EQ(clipboard, "https://x.example/render/1");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Текст скопирован в буфер обмена"});

  // A clipboard that refuses the text gets no success toast.
  CopyToClipboard::clipboardWriter = [](const std::string&) { return false; };
  CopyToClipboard::Copy("more");
  // Still the one toast from the successful copy; the refusal adds a warning to the log instead.
  EXPECT_EQ(Toasts().size(), 1u);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "clipboard"));
}

TEST_F(Helpers, TheDesktopPathGoesToTheDesktopClipboardWithoutAToast) {
  // No window here: the desktop has no clipboard, which is told; the test writer is never used.
  CopyToClipboard::CopyToClipboardPC("https://x.example/render/2");
  EXPECT_EQ(clipboard, "");
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "the system clipboard is not available"));
  CopyToClipboard::CopyToClipboardPC("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[CopyToClipboard] text to copy is null"));
}

// Covers the static call and the clickable component, which must treat an empty link in the same
// way.
TEST_F(Helpers, OpenHandsTheLinkToTheBrowserAndRefusesEmptyOnes) {
  OpenUrl::Open("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[OpenUrl] url to open is empty"));
  EXPECT_TRUE(opened.empty());
  // The link holds spaces and a semicolon and must reach the opener character for character, with
  // no escaping or cutting on the way.
  OpenUrl::Open("https://x.example/a b;rm -rf ~");
  EXPECT_EQ(opened, std::vector<std::string>{"https://x.example/a b;rm -rf ~"});

  auto* helper = SceneObject::Create("link")->AddComponent<OpenLinkHelper>();
  engine::ui::PointerEventData click;
  helper->OnPointerClick(click);
  // The component's link is empty until it is set, so the first click opens nothing and the count
  // stays at 1.
  EXPECT_EQ(opened.size(), 1u);
  helper->link = "https://x.example/profile";
  helper->OnPointerClick(click);
  EXPECT_EQ(opened.back(), "https://x.example/profile");
}

TEST_F(Helpers, TheFilePanelHidesItsDiskButtonsAndForwardsTheUploads) {
  // The panel is never handed this object, so it has to find the controller in the scene itself.
  auto* templates = SceneObject::Create("templates")->AddComponent<Templates>();
  SceneObject* load = SceneObject::Create("load");
  SceneObject* save = SceneObject::Create("save");
  SceneObject* vr = SceneObject::Create("vr");
  auto* panel = SceneObject::Create("panel")->AddComponent<SaveFilesPanel>();
  panel->loadFromDisk = load;
  panel->saveToDiskButton = save;
  panel->uploadVrButton = vr;
  // The disk buttons are hidden when the panel starts, which takes a frame. The upload button is
  // left alone until it is switched by its own method.
  world.Step(0.02f);
  EXPECT_FALSE(load->ActiveSelf());
  EXPECT_FALSE(save->ActiveSelf());
  EXPECT_TRUE(vr->ActiveSelf());

  panel->SetActiveUploadVrProjectesButton(false);
  EXPECT_FALSE(vr->ActiveSelf());
  panel->UploadVrTemplate();
  panel->UploadCompanyTemplate();
  panel->UploadVR();
  EXPECT_EQ(templates->calls, (std::vector<std::string>{"vr template", "company template", "vr"}));
}

// The limit counts characters and not bytes: 29 are refused and 30 accepted.
TEST_F(Helpers, ASharedLinkNeedsMoreThan29Characters) {
  auto* rooms = SceneObject::Create("rooms")->AddComponent<LinkRooms>();
  SceneObject* popup = SceneObject::Create("popup");
  SceneObject* panelObject = SceneObject::Create("panel");
  auto* input = SceneObject::Create("input")->AddComponent<engine::ui::InputField>();
  auto* helper = popup->AddComponent<GetSharedProjectHelper>();
  helper->panel = panelObject;
  helper->roomManager = rooms;
  helper->link = input;

  struct Case {
    std::string link;
    bool sent;
  } cases[] = {
      {std::string(29, 'a'), false},
      {"", false},
      {std::string(14, 'a') + "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", false},  // 29 characters, more bytes
      {std::string(30, 'a'), true},
  };
  // The mixed link has 14 one-byte letters and 15 two-byte letters, 44 bytes in UTF-8, so a check
  // on the byte length would wrongly let it through.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Without this, the alert of an earlier refused link would satisfy the dialog checks of the
    // next one.
    engine::ui::DialogManager::Instance().HideAll();
    // An accepted link closes the popup and a refused one leaves it open for correction, so each
    // pass opens it afresh to make the state afterwards meaningful.
    helper->Show();
    input->SetText(c.link);
    rooms->links.clear();
    helper->GetProject();
    if (c.sent) {
      EXPECT_EQ(rooms->links, std::vector<std::string>{c.link});
      EXPECT_FALSE(helper->IsShowen());
    } else {
      EXPECT_TRUE(rooms->links.empty());
      EXPECT_TRUE(helper->IsShowen());
      ASSERT_NE(TopDialog(), nullptr);
      EXPECT_EQ(TopDialog()->GetTitle(), "Некорректная ссылка");
      EXPECT_EQ(TopDialog()->GetBody(), "Проверьте корректность ссылки");
      EXPECT_EQ(TopDialog()->GetIcon(), "pan_tool");
    }
  }
}

TEST_F(Helpers, AShareErrorOfTheCloudClientTellsTheProjectDoesNotExist) {
  auto* client = SceneObject::Create("cloud")->AddComponent<RoomManagerNetController>();
  auto* helper = SceneObject::Create("popup")->AddComponent<GetSharedProjectHelper>();
  helper->roomManagerNetController = client;
  // The helper subscribes to the client's event when it starts, so a frame must pass before the
  // event is raised.
  world.Step(0.02f);
  client->OnShareError.Invoke();
  EXPECT_TRUE(log.Has(engine::LogType::Log, "проект не расшарен"));
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->GetTitle(), "Проект не существует");
  EXPECT_EQ(TopDialog()->GetBody(), "Проверьте корректность ссылки");

  // Destroying the helper must remove its subscription, or the client would later call into an
  // object that is gone.
  engine::Object::DestroyImmediate(&helper->GetSceneObject());
  EXPECT_EQ(client->OnShareError.Count(), 0u);
}

// Saving is a task that finishes with the frame, so the file is missing right after StartTask and
// present after one step.
TEST_F(Helpers, TheEstimateFileIsWrittenAtTheEndOfTheFrame) {
  auto* screenshots = SceneObject::Create("shots")->AddComponent<ScreenshotManager>();
  screenshots->SetScreenshotAtIndex(0, {1, 2, 3});
  auto* saver = SceneObject::Create("saver")->AddComponent<FileSaver>();
  saver->StartTask(saver->SaveFile("Смета.xls", {7, 8, 9}, "xls"));
  const fs::path file = engine::Paths::PersistentDataPath() / "Estimate" / "Смета.xls";
  EXPECT_FALSE(fs::exists(file));
  world.Step(0.02f);
  EXPECT_EQ(engine::ReadFile(file).value_or(""), "\x07\x08\x09");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Файл Смета.xls сохранен"});
  // Writing the file also empties the stored screenshots, so anyone who needs them must read them
  // before the save.
  EXPECT_EQ(screenshots->GetScreenshotAtIndex(0), std::nullopt);  // the pictures go, their keys stay

  // A name with folders cannot leave the estimate folder.
  saver->StartTask(saver->SaveFile("../../evil.xls", {1}, ""));
  world.Step(0.02f);
  // From the estimate folder, two levels up is the temporary directory itself, and the data folder
  // lies between them. Both are checked, so dropping only one of the two steps up would be noticed
  // as well.
  EXPECT_FALSE(fs::exists(dir / "evil.xls"));
  EXPECT_FALSE(fs::exists(engine::Paths::PersistentDataPath() / "evil.xls"));
}

// Follows a picture from the file picker to the material of the renderer, with a cancelled and a
// failed choice around the good one.
TEST_F(Helpers, TheSubstratePicksAnImageOntoItsRenderer) {
  engine::Texture2D* source = engine::Texture2D::Create(3, 2);
  // One green pixel away from the corner shows that the content and its position survive, and not
  // only the 3 by 2 size.
  source->SetPixel(1, 1, engine::Color(0, 1, 0, 1));
  const auto png = source->EncodeToPNG();
  const fs::path file = dir / "plan.png";
  engine::WriteFileAtomic(file, std::string(png.begin(), png.end()));

  SceneObject* plane = SceneObject::Create("substrate");
  auto* renderer = plane->AddComponent<engine::MeshRenderer>();
  // The picture is set as the main texture of this material, so the renderer needs one before
  // anything is picked.
  renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
  auto* picker = plane->AddComponent<ImagePickerController>();
  picker->targetRenderer = renderer;
  auto* substrate = SceneObject::Create("button")->AddComponent<SubstrateController>();
  substrate->pickerController = picker;

  std::string answer;
  // Stands in for the system picker and answers within the call. It reads the answer variable by
  // reference, so changing that variable decides the next pick, and an empty string means that the
  // user cancelled.
  PhoneFilePicker::pickHandler = [&](const std::vector<std::string>&, std::function<void(const std::string&)> done) {
    done(answer);
    return PhoneFilePicker::Permission::Granted;
  };
  substrate->LoadSubstrate();  // cancelled
  EXPECT_EQ(renderer->GetSharedMaterial()->GetMainTexture(), nullptr);

  answer = file.string();
  substrate->LoadSubstrate();
  auto* shown = dynamic_cast<engine::Texture2D*>(renderer->GetSharedMaterial()->GetMainTexture());
  ASSERT_NE(shown, nullptr);
  // The texture is named after the file without its extension.
  EXPECT_EQ(shown->GetName(), "plan");
  EXPECT_EQ(shown->GetWidth(), 3);
  EXPECT_EQ(shown->GetPixel(1, 1), engine::Color(0, 1, 0, 1));

  // A chosen file that cannot be read is reported in the log with its path.
  answer = (dir / "missing.png").string();
  substrate->LoadSubstrate();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "missing.png"));
}

}  // namespace
