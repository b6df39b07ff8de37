#pragma once
// The export settings window's pages: the seller page (EstimateSellerInfoUI), the page switch
// (EstimateExportConfigView) and EstimateExportConfigManager, which joins the seller page and the
// estimate window's export options with EstimateExportConfig. The estimate window's options panel
// is reached through the two hooks its installer hands (this folder does not know the window).
// Seller images are kept as "CompanyIcons/company_icon.png" and "CompanyIcons/banner.png"; an
// image that cannot be read keeps the image shown before (logged). Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "prices/export/EstimateExportConfig.h"

namespace DuduverudIzeriv {

using TexturePtr = std::shared_ptr<const engine::Texture2D>;

class EstimateSellerInfoUI : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> sellerName, address, phone, email, description, promotion;
  engine::Handle<engine::ui::Toggle> includeCompanyIcon, includeBanner;
  engine::Handle<engine::SceneObject> bannerPanel, companyLogoLoadButtonPanel;
  // The views of the seller's icon and banner (either may be absent).
  engine::Handle<engine::ui::RawImage> companyIcon, bannerIcon;

  // The desktop's open dialogs of the two images.
  static constexpr const char* kIconDialogTitle = "Логотип компании";
  static constexpr const char* kBannerDialogTitle = "Баннер";
  static constexpr const char* kImageDialogFilter = "Картинки (PNG, JPEG)|*.png;*.jpg;*.jpeg";
  static constexpr const char* kImageUnreadableText = "Не удалось загрузить картинку";
  // An image view without its image: a pale field where the image goes.
  static constexpr engine::Color kEmptyImageColor{0.86f, 0.87f, 0.9f, 1.0f};

  engine::Event<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                const std::string&>
      onUpdateSellerInfo;
  engine::Event<const std::string&> onPickCompanyIcon;
  engine::Event<const std::string&> onPickBanner;
  engine::Event<> onDeleteCompanyIcon;
  engine::Event<> onDeleteBanner;
  engine::Event<bool, bool> onIncludeIcons;

  void UpdateSellerInfo(const std::string& name, const std::string& sellerAddress, const std::string& sellerPhone,
                        const std::string& sellerEmail, const std::string& sellerDescription,
                        const std::string& sellerPromotion);
  void IncludeIcons(bool compenyIcon, bool banner);
  // Keeps the image and shows it in its view (none: the view empty).
  void SetCompanyIcon(TexturePtr texture);
  void SetBanner(TexturePtr texture);
  const TexturePtr& CompanyIcon() const { return companyIcon_; }
  const TexturePtr& BannerIcon() const { return bannerIcon_; }
  void DeleteCompanyIcon() { onDeleteCompanyIcon.Invoke(); }
  void DeleteBannerIcon() { onDeleteBanner.Invoke(); }
  // The image buttons: an image file chosen in the desktop's open dialog is raised as
  // onPickCompanyIcon or onPickBanner. A cancel changes nothing; a file that is no readable PNG or
  // JPEG, and no dialog, are told in a toast and raise nothing.
  void PickCompanyIcon();
  void PickCompanyBanner();
  void SetActiveImageLoadingButtons(bool active);

 protected:
  void OnStart() override;

 private:
  void RaiseSellerInfo();
  void RaiseIncludeIcons();
  void PickImage(const char* title, bool banner);
  TexturePtr companyIcon_, bannerIcon_;
};

class EstimateExportConfigView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> buyerPanel, sellerPanel, commonSettingsPanel, currentPanel;
  void ShowBuyerPanel() { Show(buyerPanel); }
  void ShowSellerPanel() { Show(sellerPanel); }
  void ShowCommonSettingsPanel() { Show(commonSettingsPanel); }

 private:
  void Show(const engine::Handle<engine::SceneObject>& page);
};

class EstimateExportConfigManager : public engine::Component {
 public:
  static constexpr const char* kIconsFolder = "CompanyIcons";
  static constexpr const char* kCompanyIconFile = "company_icon.png";
  static constexpr const char* kBannerFile = "banner.png";

  engine::Handle<EstimateSellerInfoUI> estimateSellerInfoUI;
  engine::Handle<EstimateExportConfig> estimateExportConfig;
  // The estimate window's options: fill them (colour screenshots, plan, walls, icons, every
  // object), and its switch of icons in the short estimate (state, callback). Either may be empty.
  std::function<void(bool, bool, bool, bool)> updateConfigPanel;
  std::function<void(bool, std::function<void(bool)>)> initIncludeIconsToggle;
  // The company's own icon of the loaded main configuration; none without one.
  std::function<TexturePtr()> companyLogo;

  // The options panel's change (colour screenshots, plan, walls, icons).
  void OnUpdateCommonConfig(bool colorScreenshots, bool plan, bool walls, bool icons);
  void OnPickCompanyIcon(const std::string& path);
  void OnPickBanner(const std::string& path);
  void SetCompanyIcon(TexturePtr texture);
  void SetBanner(TexturePtr texture);
  void OnDeleteCompanyIcon();
  void OnDeleteBanner();
  void OnUpdateIncludeIcons(bool companyIcon, bool banner);
  void IncludeIconsInExportTables(bool include);
  // A file path or an http(s) address; the callback gets the image. An address that cannot be read
  // or bytes that are no image call nothing (logged).
  engine::Task LoadTexture(std::string url, std::function<void(TexturePtr)> textureLoadEvent);
  // Writes the PNG of the image as CompanyIcons/<fileName>; the path written, empty on failure.
  static std::string SaveTextureToPersistentDataPath(const engine::Texture2D& texture, const std::string& fileName);
  // Reads an image; none for missing or unreadable bytes.
  static TexturePtr DecodeImage(const std::vector<std::uint8_t>& bytes);

 protected:
  void OnStart() override;

 private:
  void FillPanels();
};

}  // namespace DuduverudIzeriv
