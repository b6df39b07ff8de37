/*
 * Carries the seller's texts, switches and images between the settings page and the export
 * configuration. Edits on the page leave as events, the manager passes them to the configuration,
 * and the configuration's init event brings the stored values back through setters that do not
 * notify, so a fill is not taken for an edit. A picked image travels as a path: the page tests
 * that it decodes, then the manager loads it in a task, shows it, writes a PNG copy and records
 * that copy's path. Callbacks hold handles and look their target up again, because a dialog or a
 * load can end after the component is gone.
 */
#include "prices/export/EstimateSellerUi.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

/* SELLER PAGE */

void EstimateSellerInfoUI::OnStart() {
  // The listeners capture a handle, not this, so one that runs after the page is destroyed does
  // nothing.
  const engine::Handle<EstimateSellerInfoUI> self(this);
  // Raised when an edit ends, not at each keystroke. Fields that are not assigned are skipped.
  for (auto* input : {&sellerName, &address, &phone, &email, &description, &promotion})
    if (engine::ui::InputField* field = input->Get())
      field->onEndEdit.AddListener([self](const std::string&) {
        if (self.Exists()) self->RaiseSellerInfo();
      });
  for (auto* toggle : {&includeCompanyIcon, &includeBanner})
    if (engine::ui::Toggle* t = toggle->Get())
      t->onValueChanged.AddListener([self](bool) {
        if (self.Exists()) self->RaiseIncludeIcons();
      });
  SetActiveImageLoadingButtons(true);
}

void EstimateSellerInfoUI::RaiseSellerInfo() {
  auto text = [](const engine::Handle<engine::ui::InputField>& input) {
    return input.Exists() ? input->GetText() : std::string();
  };
  // The event carries all six texts whichever field changed, so a field that is absent is reported
  // as an empty text, not left out.
  onUpdateSellerInfo.Invoke(text(sellerName), text(address), text(phone), text(email), text(description),
                            text(promotion));
}

void EstimateSellerInfoUI::RaiseIncludeIcons() {
  // Both states go out together; an absent toggle counts as off.
  onIncludeIcons.Invoke(includeCompanyIcon.Exists() && includeCompanyIcon->GetIsOn(),
                        includeBanner.Exists() && includeBanner->GetIsOn());
}

void EstimateSellerInfoUI::UpdateSellerInfo(const std::string& name, const std::string& sellerAddress,
                                            const std::string& sellerPhone, const std::string& sellerEmail,
                                            const std::string& sellerDescription, const std::string& sellerPromotion) {
  auto set = [](engine::Handle<engine::ui::InputField>& input, const std::string& text) {
    // Without notification, since this text comes from the configuration and must not be sent back
    // as an edit.
    if (input.Exists()) input->SetTextWithoutNotify(text);
  };
  set(sellerName, name);
  set(address, sellerAddress);
  set(phone, sellerPhone);
  set(email, sellerEmail);
  set(description, sellerDescription);
  set(promotion, sellerPromotion);
}

void EstimateSellerInfoUI::IncludeIcons(bool compenyIcon, bool banner) {
  // Notifying here would raise a half-filled pair: with both toggles off and (true, true) to show,
  // setting the first would report (true, false) before the second is reached.
  if (includeCompanyIcon.Exists()) includeCompanyIcon->SetIsOnWithoutNotify(compenyIcon);
  if (includeBanner.Exists()) includeBanner->SetIsOnWithoutNotify(banner);
}

void EstimateSellerInfoUI::SetActiveImageLoadingButtons(bool active) {
  if (bannerPanel.Exists()) bannerPanel->SetActive(active);
  if (companyLogoLoadButtonPanel.Exists()) companyLogoLoadButtonPanel->SetActive(active);
}

namespace {

// A view that stands in a frame of its own (its parent's rectangle) takes the picture's
// proportions inside that frame, so that a logo is not stretched; without a picture it fills the
// frame. A view without such a frame keeps its size.
void FitIntoFrame(engine::ui::RawImage& image, engine::Vector2 picture) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(image.GetSceneObject());
  const engine::Transform* parent = image.GetTransform().GetParent();
  const engine::ui::RectTransform* frame = parent ? engine::ui::RectTransform::Of(parent->GetSceneObject()) : nullptr;
  // The parent must have a rectangle of its own to serve as the frame; otherwise the view's size
  // is left alone.
  if (!rect || !frame) return;
  const engine::Rect area = frame->GetRect();
  engine::Vector2 size{area.width, area.height};
  // Zero sides are kept out of the divisions below; the size then stays that of the whole frame.
  if (picture.x > 0 && picture.y > 0 && area.width > 0 && area.height > 0) {
    // The smaller ratio makes both sides fit. A 400x100 picture in a 200x100 frame gives min(0.5,
    // 1) = 0.5 and becomes 200x50; a 50x50 picture gives min(4, 2) = 2 and grows to 100x100.
    const float scale = std::min(area.width / picture.x, area.height / picture.y);
    size = {picture.x * scale, picture.y * scale};
  }
  rect->SetSizeDelta(size);
}

void ShowImage(engine::Handle<engine::ui::RawImage>& view, const TexturePtr& texture) {
  engine::ui::RawImage* image = view.Get();
  if (!image) return;
  if (!texture) {
    // The texture is taken out as well as the colour changed, so the earlier picture does not show
    // through the pale field.
    image->SetTexture({}, {0, 0});
    image->SetColor(EstimateSellerInfoUI::kEmptyImageColor);
    FitIntoFrame(*image, {0, 0});
    return;
  }
  const engine::Vector2 size{static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
  // Takes back the pale colour that an earlier empty state may have left on the view.
  image->SetColor(engine::Color::White());
  // The view's handle wants a non-const object, hence the cast. The callers put the shared pointer
  // into a member of the page before this call, which keeps the texture owned while it is on show.
  image->SetTexture(engine::Handle<engine::Object>(const_cast<engine::Texture2D*>(texture.get())), size);
  FitIntoFrame(*image, size);
}

}  // namespace

void EstimateSellerInfoUI::SetCompanyIcon(TexturePtr texture) {
  companyIcon_ = std::move(texture);
  // Reads the member, because the parameter is empty after the move.
  ShowImage(companyIcon, companyIcon_);
}

void EstimateSellerInfoUI::SetBanner(TexturePtr texture) {
  bannerIcon_ = std::move(texture);
  ShowImage(bannerIcon, bannerIcon_);
}

// The flag decides which event a good file is raised as: false for the icon, true for the banner.
void EstimateSellerInfoUI::PickCompanyIcon() { PickImage(kIconDialogTitle, false); }
void EstimateSellerInfoUI::PickCompanyBanner() { PickImage(kBannerDialogTitle, true); }

void EstimateSellerInfoUI::PickImage(const char* title, bool banner) {
  const engine::Handle<EstimateSellerInfoUI> self(this);
  UtilsFiles::OpenFileDialog(title, kImageDialogFilter, false, [self, banner](const FileDialogAnswer& answer) {
    if (!answer.Chosen()) {
      ToastWhenNoFileDialog(answer);
      return;
    }
    // 32 shifted by 20 bits is 33,554,432 bytes, or 32 MiB, the limit handed to the read.
    constexpr std::size_t kMaxImageBytes = std::size_t{32} << 20;
    std::string error;
    const std::optional<std::string> bytes = engine::ReadRegularFile(answer.path, kMaxImageBytes, &error);
    // The order matters: bytes is dereferenced only when the read succeeded. The decoded image is
    // dropped, as this is only a test; the event carries the path and its receiver loads the file
    // itself.
    if (!bytes ||
        !EstimateExportConfigManager::DecodeImage(std::vector<std::uint8_t>(bytes->begin(), bytes->end()))) {
      // If bytes is set, the read worked and decoding failed; otherwise the text in error tells
      // why the read failed.
      engine::Log::Error("[EstimateSellerInfoUI] The image " + answer.path + " cannot be used" +
                         (bytes ? std::string(": not a PNG or JPEG") : ": " + error));
      engine::ui::DialogManager::ShowToast(kImageUnreadableText);
      return;
    }
    // Tested only here because the toast and the log above need no page; raising the event does.
    if (!self.Exists()) return;
    if (banner)
      self->onPickBanner.Invoke(answer.path);
    else
      self->onPickCompanyIcon.Invoke(answer.path);
  });
}

/* PAGES */

void EstimateExportConfigView::Show(const engine::Handle<engine::SceneObject>& page) {
  // Hiding comes before showing, so that asking for the current page again leaves it visible; the
  // other way round it would end up hidden. An absent page leaves none shown and clears
  // currentPanel.
  if (currentPanel.Exists()) currentPanel->SetActive(false);
  if (page.Exists()) page->SetActive(true);
  currentPanel = page;
}

/* MANAGER */

void EstimateExportConfigManager::OnStart() {
  // A configuration assigned beforehand is kept; the shared instance is only the fallback.
  if (!estimateExportConfig.Exists()) estimateExportConfig = EstimateExportConfig::Instance();
  const engine::Handle<EstimateExportConfigManager> self(this);
  if (EstimateSellerInfoUI* page = estimateSellerInfoUI.Get()) {
    page->onUpdateSellerInfo.Add([self](const std::string& n, const std::string& a, const std::string& p,
                                        const std::string& e, const std::string& d, const std::string& pr) {
      if (self.Exists())
        if (EstimateExportConfig* config = self->estimateExportConfig.Get()) config->UpdateSllerInfo(n, a, p, e, d, pr);
    });
    page->onIncludeIcons.Add([self](bool icon, bool banner) {
      if (self.Exists()) self->OnUpdateIncludeIcons(icon, banner);
    });
    page->onPickBanner.Add([self](const std::string& path) {
      if (self.Exists()) self->OnPickBanner(path);
    });
    page->onPickCompanyIcon.Add([self](const std::string& path) {
      if (self.Exists()) self->OnPickCompanyIcon(path);
    });
    page->onDeleteCompanyIcon.Add([self] {
      if (self.Exists()) self->OnDeleteCompanyIcon();
    });
    page->onDeleteBanner.Add([self] {
      if (self.Exists()) self->OnDeleteBanner();
    });
  }
  if (EstimateExportConfig* config = estimateExportConfig.Get()) {
    // The panels are filled when the configuration reports its values as initialised, not at once
    // here.
    config->onInitConfigs.Add([self] {
      if (self.Exists()) self->FillPanels();
    });
    // The hook is looked at only once, so it has to be set before this component starts. The
    // switch begins with tableIcons, a different value from the icons flag given to the options
    // panel.
    if (initIncludeIconsToggle)
      initIncludeIconsToggle(config->estimateExportCommonConfig.tableIcons, [self](bool include) {
        if (self.Exists()) self->IncludeIconsInExportTables(include);
      });
  }
}

void EstimateExportConfigManager::OnUpdateCommonConfig(bool colorScreenshots, bool plan, bool walls, bool icons) {
  if (EstimateExportConfig* config = estimateExportConfig.Get())
    config->UpdateEstimateExportCommonConfig(colorScreenshots, plan, walls, icons);
}

void EstimateExportConfigManager::FillPanels() {
  EstimateExportConfig* config = estimateExportConfig.Get();
  if (!config) return;
  const EstimateExportCommonConfig& common = config->estimateExportCommonConfig;
  if (updateConfigPanel) updateConfigPanel(common.colorScreenshots, common.plan, common.walls, common.icons);
  // A reference into the configuration, so the logo assigned below lands in the stored seller
  // data.
  SellerInfo& seller = config->sellerInfo;
  EstimateSellerInfoUI* page = estimateSellerInfoUI.Get();
  if (page) {
    page->UpdateSellerInfo(seller.name, seller.address, seller.phone, seller.email, seller.description,
                           seller.promotion);
    page->IncludeIcons(seller.includeCompanyIcon, seller.includeBanner);
  }
  const engine::Handle<EstimateExportConfigManager> self(this);
  // An empty path means that the seller has picked no icon, and the company's own logo stands in.
  if (seller.companyIconPath.empty()) {
    if (TexturePtr logo = companyLogo ? companyLogo() : nullptr) {
      // Only the image is set and the path stays empty, so the next fill chooses the logo again.
      seller.CompanyIcon = logo;
      if (page) page->SetCompanyIcon(logo);
    } else {
      engine::Log::Info("[EstimateExportConfigManager]Company logo not loaded");
    }
  } else {
    // The load may finish much later, so the callback fetches configuration and page anew instead
    // of keeping the pointers from above. A failed load does not call it, and both keep what they
    // had.
    StartTask(LoadTexture(seller.companyIconPath, [self](TexturePtr texture) {
      if (!self.Exists()) return;
      if (EstimateExportConfig* c = self->estimateExportConfig.Get()) c->sellerInfo.CompanyIcon = texture;
      if (EstimateSellerInfoUI* p = self->estimateSellerInfoUI.Get()) p->SetCompanyIcon(texture);
    }));
  }
  if (!seller.bannerPath.empty())
    StartTask(LoadTexture(seller.bannerPath, [self](TexturePtr texture) {
      if (!self.Exists()) return;
      if (EstimateExportConfig* c = self->estimateExportConfig.Get()) c->sellerInfo.Banner = texture;
      if (EstimateSellerInfoUI* p = self->estimateSellerInfoUI.Get()) p->SetBanner(texture);
    }));
}

TexturePtr EstimateExportConfigManager::DecodeImage(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

// Both parameters are taken by value so that they live in the coroutine's own frame; a reference
// to a caller's temporary could dangle after the co_await.
engine::Task EstimateExportConfigManager::LoadTexture(std::string url, std::function<void(TexturePtr)> textureLoadEvent) {
  if (url.empty()) co_return;
  std::vector<std::uint8_t> bytes;
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
    std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(url);
    co_await web->SendWebRequest();
    if (web->HasError()) {
      engine::Log::Warning("[EstimateExportConfigManager] The image " + url + " could not be loaded: " + web->Error());
      co_return;
    }
    bytes = web->Bytes();
  } else {
    const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    const std::optional<std::string> content = engine::ReadFile(path);
    if (!content) {
      engine::Log::Warning("[EstimateExportConfigManager] The image " + path + " could not be read");
      co_return;
    }
    bytes.assign(content->begin(), content->end());
  }
  TexturePtr texture = DecodeImage(bytes);
  if (!texture) {
    // The image shown before stays.
    engine::Log::Warning("[EstimateExportConfigManager] " + url + " holds no image");
    co_return;
  }
  // Calling an empty std::function would throw, so a missing receiver is logged instead.
  if (!textureLoadEvent) {
    engine::Log::Error("Image loaded, but no event subscribers which can receive it");
    co_return;
  }
  textureLoadEvent(std::move(texture));
}

std::string EstimateExportConfigManager::SaveTextureToPersistentDataPath(const engine::Texture2D& texture,
                                                                         const std::string& fileName) {
  try {
    // Encoding again as PNG makes a picked JPEG match the .png name it is kept under.
    return UtilsFiles::SaveFileAtPersistanceDatapath(kIconsFolder, fileName, texture.EncodeToPNG());
  } catch (const std::exception& e) {
    engine::Log::Error("[EstimateExportConfigManager] " + fileName + " could not be written: " + e.what());
    // An exception becomes an empty path, which the callers take as "not saved".
    return {};
  }
}

void EstimateExportConfigManager::OnPickCompanyIcon(const std::string& path) {
  const engine::Handle<EstimateExportConfigManager> self(this);
  // The picked file is only the source; what the configuration gets is the path of the copy that
  // SetCompanyIcon writes.
  StartTask(LoadTexture(path, [self](TexturePtr texture) {
    if (self.Exists()) self->SetCompanyIcon(std::move(texture));
  }));
}

void EstimateExportConfigManager::OnPickBanner(const std::string& path) {
  const engine::Handle<EstimateExportConfigManager> self(this);
  StartTask(LoadTexture(path, [self](TexturePtr texture) {
    if (self.Exists()) self->SetBanner(std::move(texture));
  }));
}

void EstimateExportConfigManager::SetCompanyIcon(TexturePtr texture) {
  if (!texture) return;
  if (EstimateSellerInfoUI* page = estimateSellerInfoUI.Get()) page->SetCompanyIcon(texture);
  const std::string path = SaveTextureToPersistentDataPath(*texture, kCompanyIconFile);
  // The configuration changes only after the copy is written. If writing fails, the page already
  // shows the new image while the configuration keeps its earlier path and image.
  if (path.empty()) return;
  if (EstimateExportConfig* config = estimateExportConfig.Get()) config->SetSellerCompanyIcon(path, texture);
}

void EstimateExportConfigManager::SetBanner(TexturePtr texture) {
  if (!texture) return;
  if (EstimateSellerInfoUI* page = estimateSellerInfoUI.Get()) page->SetBanner(texture);
  const std::string path = SaveTextureToPersistentDataPath(*texture, kBannerFile);
  // The same rule as for the icon: without a written file, the configuration is not changed.
  if (path.empty()) return;
  if (EstimateExportConfig* config = estimateExportConfig.Get()) config->SetSellerBanner(path, texture);
}

void EstimateExportConfigManager::OnDeleteCompanyIcon() {
  const TexturePtr logo = companyLogo ? companyLogo() : nullptr;
  EstimateSellerInfoUI* page = estimateSellerInfoUI.Get();
  // Compares the pointers, not the pixels: it holds when the page shows the very texture that
  // companyLogo hands out, as it does after a fill without a seller's icon.
  if (logo && page && page->CompanyIcon() == logo) return;  // the company's own icon stays
  if (page) page->SetCompanyIcon(nullptr);
  if (EstimateExportConfig* config = estimateExportConfig.Get()) {
    // The seller's icon is cleared first and the logo put in after it, so the clearing cannot wipe
    // the logo. The path stays empty, the same state FillPanels makes for a seller without an
    // icon.
    config->SetSellerCompanyIcon("", nullptr);
    if (logo) {
      config->sellerInfo.CompanyIcon = logo;
      if (page) page->SetCompanyIcon(logo);
    }
  }
}

void EstimateExportConfigManager::OnDeleteBanner() {
  // No logo takes the banner's place, so deleting leaves its view as the empty pale field.
  if (EstimateSellerInfoUI* page = estimateSellerInfoUI.Get()) page->SetBanner(nullptr);
  if (EstimateExportConfig* config = estimateExportConfig.Get()) config->SetSellerBanner("", nullptr);
}

void EstimateExportConfigManager::OnUpdateIncludeIcons(bool companyIcon, bool banner) {
  if (EstimateExportConfig* config = estimateExportConfig.Get()) config->UpdateIncludeImages(companyIcon, banner);
}

void EstimateExportConfigManager::IncludeIconsInExportTables(bool include) {
  // Reached from the switch through the callback handed over in OnStart; without a configuration
  // the change is dropped.
  if (EstimateExportConfig* config = estimateExportConfig.Get()) config->IncludeIconsInExportTabels(include);
}

}  // namespace DuduverudIzeriv
