#pragma once
// News of the company: NewsManager fetches the list from the system's server (newsUrl + "/" + the
// percent-encoded company name) once the main configuration is known, and again on request;
// NewsModel parses and holds it; NewsController joins the seen-marks kept per news id under
// "AllNewsRelevance" and drives the view; NewsView lists the items (unread first) in two tabs,
// factory news and common news with advertising; NewsViewItem shows one item and counts as seen
// once its text has been in view, after its first half second. When unread news exist after the
// fetch at start, the window opens by itself.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

struct NewsItem {
  std::string id, companyName, title, subtitle, newsText, date, imageUrl, link;
  int newsType = 0;  // 0 factory news, 1 common news, 2 advertising
  bool actualNews = false;
};

struct NewsData {
  std::vector<NewsItem> newsItems;
  void SetNewsData(std::vector<NewsItem> items) { newsItems = std::move(items); }
  NewsItem* FindNews(const std::string& id);
  bool HaveFactoryNews() const;
  bool HaveCommonNews() const;
  bool HaveAdsNews() const;
  bool HaveAllNewsTypes() const { return HaveFactoryNews() && HaveCommonNews() && HaveAdsNews(); }
};

struct NewsRelevance : engine::JsonRecord {
  std::string id;
  bool showen = false;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("showen", showen);
  }
};

struct AllNewsRelevance : engine::JsonRecord {
  std::vector<NewsRelevance> newsRelevances;
  void Fields(engine::JsonFields& f) override { f("newsRelevances", newsRelevances); }
};

class NewsModel {
 public:
  NewsData newsData;
  std::optional<AllNewsRelevance> allNewsRelevance;
  std::string AllNewsRelevanceJson;
  std::string newsJson;

  // The answer: a JSON array of items. Anything else leaves no news and says why in `error`.
  bool ParseNewsDataFromJson(const std::string& json, std::string* error = nullptr);
  bool HaveNews() const { return !newsData.newsItems.empty(); }
  bool HaveActualNews() const;
  void SaveNewsDataToJson();
};

class NewsViewItem;

class NewsView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> window;  // shown and hidden; the view's own object when absent
  engine::Handle<engine::Transform> container;
  engine::Handle<engine::ui::RectTransform> rootRect;  // the visible area of the list
  engine::Handle<engine::SceneObject> tabsPanel;
  engine::Handle<engine::ui::Button> factoryTab, commonTab;
  engine::Handle<engine::SceneObject> factoryNewsUpdatePointer, commonNewsUpdatePointer;
  std::vector<engine::Handle<NewsViewItem>> items;
  engine::Event<const std::string&, bool> onNewsShowen;
  // Builds one item view under the container.
  std::function<NewsViewItem*(engine::Transform& container)> itemFactory;

  void Show();
  void Hide();
  bool IsShown() const;
  void CreateNews(const NewsData& data);
  void InitTabsPanel(bool bothTabs);
  // -1 hides every item; another type shows its items and leaves the others.
  void SetActiveNewsWithType(int type);
  void SetActiveFactoryNews();
  void SetActuveCommonAndAdsNews();
  void UpdateTabsMarks();

 protected:
  void OnStart() override;
};

class NewsViewItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText, subTitleText, newsBodyText, dateText;
  engine::Handle<engine::SceneObject> rawImage;
  engine::Handle<engine::ui::Button> linkButton;
  engine::Handle<engine::SceneObject> actualNewsPointer;
  std::string linkToOpen;
  engine::Handle<engine::ui::RectTransform> rootRect;
  float updateTimeout = 0.5f;
  float curTimeout = 0;
  int NewsViewType = 0;
  bool Showen = false;
  engine::Event<NewsViewItem*> onShowen;

  void SetNews(const std::string& title, const std::string& subTitle, const std::string& newsText,
               const std::string& imageUrl, const std::string& link, const std::string& date,
               engine::ui::RectTransform* root, bool actual);
  void SetNewsActuality(bool actual);
  // Shows the picture at a web address on `rawImage` (a RawImage) once the texture loader has it.
  void LoadPicture(const std::string& imageUrl);
  std::string pictureUrl;
  // Opens http and https addresses only.
  void OpenLink();
  void CheckIsShowen();

 protected:
  void OnUpdate() override;
};

class NewsController : public engine::Component {
 public:
  engine::Handle<NewsView> newsView;
  NewsModel newsModelData;
  engine::Event<bool> onHaveActualNews;

  void ShowNewsView(const std::string& json, bool showEvenNoActual);
  void ShowNewsView(NewsData& data, bool showEvenNoActual);
  void UpdateNewsShowen(const std::string& newsId, bool showen);
  void ClearNewsCache();
  void TestShowNews() { ShowNewsView(newsModelData.newsData, true); }

 protected:
  void OnStart() override;

 private:
  void JoinSeenMarks(NewsData& data);
  engine::Subscription viewSubscription_;
};

class NewsManager : public engine::Component {
 public:
  engine::Handle<NewsController> newsController;
  std::string newsUrl;
  bool loadNewsAtStart = true;

  void LoadNewsFromServer();
  void LoadNewsFromServerWithLoader();
  // The address of the company's news.
  std::string NewsAddress(const std::string& companyName) const;

 protected:
  void OnStart() override;

 private:
  engine::Task LoadNews(std::string companyName, bool withLoader);
  void OnMainConfigLoaded();
  engine::Subscription configLoaded_;
  bool fetchedAtStart_ = false;
};

}  // namespace DuduverudIzeriv
