/*
 * Fetches a company's news as JSON, merges it with locally stored seen-marks and shows it as a
 * list that records what has been read. Data flows down from NewsManager::LoadNews through the
 * controller, which parses it into the model and joins the marks, to NewsView::CreateNews. Seen
 * events flow back up: an item's onShowen reaches the view, whose onNewsShowen makes the
 * controller save the mark and announce whether unread news remain. The scene object's name
 * carries the news id between the two directions.
 */
#include "ui/panels/News.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/CatalogLoader.h"
#include "content/TexturesLoader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kSeenKey = "AllNewsRelevance";

// A missing key or a value that is not a string gives an empty string, so one bad field does not
// reject the item.
std::string Text(const nlohmann::json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

/* DATA */

NewsItem* NewsData::FindNews(const std::string& id) {
  // The first match wins when ids repeat. The pointer leads into the vector and is lost once
  // newsItems is changed or replaced.
  for (NewsItem& item : newsItems)
    if (item.id == id) return &item;
  return nullptr;
}

bool NewsData::HaveFactoryNews() const {
  return std::any_of(newsItems.begin(), newsItems.end(), [](const NewsItem& i) { return i.newsType == 0; });
}
bool NewsData::HaveCommonNews() const {
  return std::any_of(newsItems.begin(), newsItems.end(), [](const NewsItem& i) { return i.newsType == 1; });
}
bool NewsData::HaveAdsNews() const {
  return std::any_of(newsItems.begin(), newsItems.end(), [](const NewsItem& i) { return i.newsType == 2; });
}

bool NewsModel::ParseNewsDataFromJson(const std::string& json, std::string* error) {
  NewsData parsed;
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // test catches.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    if (error) *error = root.is_discarded() ? "the news list is not JSON" : "the news list is not an array";
    // The old list is dropped on failure, so HaveNews is false afterwards.
    newsData = NewsData{};
    return false;
  }
  for (const nlohmann::json& o : root) {
    // Entries that are not objects are skipped and the rest of the list is still read.
    if (!o.is_object()) continue;
    NewsItem item;
    item.id = Text(o, "id");
    item.companyName = Text(o, "companyName");
    item.title = Text(o, "title");
    item.subtitle = Text(o, "subtitle");
    item.newsText = Text(o, "newsText");
    item.date = Text(o, "date");
    item.imageUrl = Text(o, "imageUrl");
    item.link = Text(o, "link");
    // Only an integer is taken: a newsType of "1" or 1.0 keeps the default 0 and the item counts
    // as factory news.
    if (const auto t = o.find("newsType"); t != o.end() && t->is_number_integer()) item.newsType = t->get<int>();
    if (const auto a = o.find("actualNews"); a != o.end() && a->is_boolean()) item.actualNews = a->get<bool>();
    parsed.newsItems.push_back(std::move(item));
  }
  newsData = std::move(parsed);
  return true;
}

bool NewsModel::HaveActualNews() const {
  return std::any_of(newsData.newsItems.begin(), newsData.newsItems.end(),
                     [](const NewsItem& i) { return i.actualNews; });
}

// Writes the keys that ParseNewsDataFromJson reads, so the text in newsJson can be parsed back.
// The saved actualNews is the current one, with joined marks and later changes included.
void NewsModel::SaveNewsDataToJson() {
  nlohmann::json list = nlohmann::json::array();
  for (const NewsItem& i : newsData.newsItems)
    list.push_back({{"id", i.id},
                    {"companyName", i.companyName},
                    {"title", i.title},
                    {"subtitle", i.subtitle},
                    {"newsText", i.newsText},
                    {"date", i.date},
                    {"imageUrl", i.imageUrl},
                    {"link", i.link},
                    {"newsType", i.newsType},
                    {"actualNews", i.actualNews}});
  newsJson = list.dump();
}

/* CONTROLLER */

void NewsController::OnStart() {
  if (!newsView.Exists()) return;
  const engine::Handle<NewsController> self(this);
  // This link carries seen events back to the controller; without it items would still turn read
  // on screen, but no mark would be stored.
  viewSubscription_ = newsView->onNewsShowen.Subscribe([self](const std::string& id, bool showen) {
    if (self.Exists()) self->UpdateNewsShowen(id, showen);
  });
}

// After a parse error or an empty list the view is left as it is and onHaveActualNews is not
// raised.
void NewsController::ShowNewsView(const std::string& json, bool showEvenNoActual) {
  std::string error;
  if (!newsModelData.ParseNewsDataFromJson(json, &error)) {
    engine::Log::Warning("News: " + error);
    return;
  }
  if (newsModelData.HaveNews()) ShowNewsView(newsModelData.newsData, showEvenNoActual);
}

// Reads the marks from the settings afresh and overwrites actualNews in the given data. It raises
// onHaveActualNews itself when marks were read; without them it returns early and ShowNewsView
// raises the event instead, so one call raises it once.
void NewsController::JoinSeenMarks(NewsData& data) {
  newsModelData.AllNewsRelevanceJson = engine::Settings::GetString(kSeenKey, "");
  newsModelData.allNewsRelevance.reset();
  if (!newsModelData.AllNewsRelevanceJson.empty()) {
    try {
      newsModelData.allNewsRelevance = engine::JsonUtility::FromJson<AllNewsRelevance>(newsModelData.AllNewsRelevanceJson);
    } catch (const std::exception& e) {
      // An unreadable text leaves no marks.
      engine::Log::Warning(std::string("News: the seen-marks are not readable: ") + e.what());
    }
  }
  if (!newsModelData.allNewsRelevance) return;
  // A mark overrides the server in both directions: showen true makes an item read though the
  // server sent actualNews true, and showen false makes it unread again. Items without a mark keep
  // the server's value.
  for (const NewsRelevance& mark : newsModelData.allNewsRelevance->newsRelevances)
    for (NewsItem& item : data.newsItems)
      if (item.id == mark.id) item.actualNews = !mark.showen;
  const bool any = std::any_of(data.newsItems.begin(), data.newsItems.end(), [](const NewsItem& i) { return i.actualNews; });
  engine::Log::Info(std::string("HaveNews: ") + (any ? "True" : "False"));
  onHaveActualNews.Invoke(any);
}

void NewsController::ShowNewsView(NewsData& data, bool showEvenNoActual) {
  JoinSeenMarks(data);
  // Counted after the join, so the decision to open the window rests on the merged state.
  const bool any = std::any_of(data.newsItems.begin(), data.newsItems.end(), [](const NewsItem& i) { return i.actualNews; });
  // Without seen-marks the unread state is the server's; the mark still follows it.
  if (!newsModelData.allNewsRelevance) onHaveActualNews.Invoke(any);
  if (!any && !showEvenNoActual) return;
  if (!newsView.Exists()) return;
  newsView->Show();
  newsView->CreateNews(data);
  // Tabs make sense only when both sides have items: types 0 and 2 show the panel, types 1 and 2
  // alone do not.
  newsView->InitTabsPanel(data.HaveFactoryNews() && (data.HaveCommonNews() || data.HaveAdsNews()));
}

// Adds or updates the mark for one id, stores the whole set at once, then brings the loaded list
// in line so that the event reports what is still unread.
void NewsController::UpdateNewsShowen(const std::string& newsId, bool showen) {
  // The first item seen on a fresh installation finds no set of marks yet.
  if (!newsModelData.allNewsRelevance) newsModelData.allNewsRelevance.emplace();
  auto& marks = newsModelData.allNewsRelevance->newsRelevances;
  const auto it = std::find_if(marks.begin(), marks.end(), [&](const NewsRelevance& m) { return m.id == newsId; });
  if (it != marks.end()) {
    it->showen = showen;
  } else {
    NewsRelevance mark;
    mark.id = newsId;
    mark.showen = showen;
    marks.push_back(std::move(mark));
  }
  newsModelData.AllNewsRelevanceJson = engine::JsonUtility::ToJson(*newsModelData.allNewsRelevance);
  engine::Settings::SetString(kSeenKey, newsModelData.AllNewsRelevanceJson);
  // Without this step HaveActualNews would still count the item that was just read.
  for (NewsItem& item : newsModelData.newsData.newsItems)
    if (item.id == newsId) item.actualNews = !showen;
  onHaveActualNews.Invoke(newsModelData.HaveActualNews());
}

// Forgets the marks in the settings and in memory. The loaded items keep their actualNews until
// news are shown again.
void NewsController::ClearNewsCache() {
  engine::Settings::DeleteKey(kSeenKey);
  newsModelData.allNewsRelevance.reset();
  newsModelData.AllNewsRelevanceJson.clear();
}

/* VIEW */

void NewsView::OnStart() {
  const engine::Handle<NewsView> self(this);
  if (factoryTab.Exists())
    factoryTab->onClick.AddListener([self] {
      if (self.Exists()) self->SetActiveFactoryNews();
    });
  if (commonTab.Exists())
    commonTab->onClick.AddListener([self] {
      if (self.Exists()) self->SetActuveCommonAndAdsNews();
    });
}

void NewsView::Show() { (window.Exists() ? window.Get() : &GetSceneObject())->SetActive(true); }
void NewsView::Hide() { (window.Exists() ? window.Get() : &GetSceneObject())->SetActive(false); }
bool NewsView::IsShown() const {
  return (window.Exists() ? window.Get() : &GetSceneObject())->ActiveInHierarchy();
}

// Rebuilds the list from nothing. The sorted pointers lead into data, which must stay unchanged
// while this runs.
void NewsView::CreateNews(const NewsData& data) {
  for (const auto& item : items)
    if (item.Exists()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  items.clear();
  std::vector<const NewsItem*> ordered;
  for (const NewsItem& i : data.newsItems) ordered.push_back(&i);
  // Unread items come first and the stable sort keeps the given order within both groups: read A,
  // unread B, read C, unread D become B, D, A, C.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const NewsItem* a, const NewsItem* b) { return a->actualNews && !b->actualNews; });
  engine::Transform* parent = container.Exists() ? container.Get() : &GetTransform();
  const engine::Handle<NewsView> self(this);
  for (const NewsItem* news : ordered) {
    NewsViewItem* view = itemFactory ? itemFactory(*parent) : nullptr;
    if (!view) continue;
    // The name is where the handler below finds the news id; renaming the object later would save
    // the mark under a wrong id.
    view->GetSceneObject().SetName(news->id);
    // CheckIsShowen sets Showen before it raises this event, so the tab marks are computed with
    // the item already read.
    view->onShowen.Add([self](NewsViewItem* shown) {
      if (!self.Exists() || !shown) return;
      self->onNewsShowen.Invoke(shown->GetSceneObject().GetName(), shown->Showen);
      self->UpdateTabsMarks();
    });
    view->SetNews(news->title, news->subtitle, news->newsText, news->imageUrl, news->link, news->date,
                  rootRect.Get(), news->actualNews);
    // Must be set before UpdateTabsMarks runs below, which sorts unread items into tabs by this
    // value.
    view->NewsViewType = news->newsType;
    items.emplace_back(view);
    view->GetSceneObject().SetActive(true);
  }
  if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject())) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  UpdateTabsMarks();
}

// A tab is marked while it has at least one unread item. Items hidden by the other tab count too,
// since the loop does not look at whether they are active.
void NewsView::UpdateTabsMarks() {
  bool factory = false, common = false;
  for (const auto& item : items) {
    if (!item.Exists() || item->Showen) continue;
    (item->NewsViewType == 0 ? factory : common) = true;
  }
  if (factoryNewsUpdatePointer.Exists()) factoryNewsUpdatePointer->SetActive(factory);
  if (commonNewsUpdatePointer.Exists()) commonNewsUpdatePointer->SetActive(common);
}

void NewsView::InitTabsPanel(bool bothTabs) {
  if (tabsPanel.Exists()) tabsPanel->SetActive(bothTabs);
}

// Showing a type does not hide the others, so the tab handlers first pass -1 and then add the
// types they want.
void NewsView::SetActiveNewsWithType(int type) {
  for (const auto& item : items) {
    if (!item.Exists()) continue;
    if (type == -1)
      item->GetSceneObject().SetActive(false);
    else if (item->NewsViewType == type)
      item->GetSceneObject().SetActive(true);
  }
}

void NewsView::SetActiveFactoryNews() {
  SetActiveNewsWithType(-1);
  SetActiveNewsWithType(0);
}

// Common news and advertising share one tab, hence two calls after the reset.
void NewsView::SetActuveCommonAndAdsNews() {
  SetActiveNewsWithType(-1);
  SetActiveNewsWithType(1);
  SetActiveNewsWithType(2);
}

/* ITEM */

void NewsViewItem::SetNews(const std::string& title, const std::string& subTitle, const std::string& newsText,
                           const std::string& imageUrl, const std::string& link, const std::string& date,
                           engine::ui::RectTransform* root, bool actual) {
  if (titleText.Exists()) titleText->SetText(title);
  if (subTitleText.Exists()) subTitleText->SetText(subTitle);
  if (newsBodyText.Exists()) newsBodyText->SetText(newsText);
  if (dateText.Exists()) dateText->SetText(date);
  // The picture comes through the texture loader (web addresses only); its place stays hidden
  // until it arrives.
  if (rawImage.Exists()) rawImage->SetActive(false);
  // Comes after the picture's place is hidden; the other way round, a picture delivered at once
  // would be hidden again.
  LoadPicture(imageUrl);
  linkToOpen = link;
  if (linkButton.Exists()) {
    linkButton->GetSceneObject().SetActive(!link.empty());
    // Clears earlier listeners so that a second SetNews on the same item does not make one click
    // open the link twice.
    linkButton->onClick.RemoveAllListeners();
    const engine::Handle<NewsViewItem> self(this);
    linkButton->onClick.AddListener([self] {
      if (self.Exists()) self->OpenLink();
    });
  }
  rootRect = root;
  // Sets Showen to the opposite of actual, so an item that arrives as read raises no seen event
  // while rootRect exists.
  SetNewsActuality(actual);
}

void NewsViewItem::LoadPicture(const std::string& imageUrl) {
  // Stored even when the new address is empty or unusable, so that a late answer for the previous
  // picture no longer matches and is dropped.
  pictureUrl = imageUrl;
  const bool web = imageUrl.rfind("http://", 0) == 0 || imageUrl.rfind("https://", 0) == 0;
  if (!web || !rawImage.Exists()) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  const engine::Handle<NewsViewItem> self(this);
  // The callback may run long after this call, so it checks the item, its picture object and the
  // address again before it touches them.
  loader->LoadTexture(
      imageUrl,
      [self, imageUrl](TextureContainer* entry) {
        // A later item text may have replaced the picture asked for.
        if (!self.Exists() || !self->rawImage.Exists() || self->pictureUrl != imageUrl) return;
        engine::Texture2D* texture = entry ? entry->texture.As<engine::Texture2D>().Get() : nullptr;
        if (!texture) {
          engine::Log::Warning("News: no picture at " + imageUrl);
          return;
        }
        auto* image = self->rawImage->GetComponent<engine::ui::RawImage>();
        if (!image) return;
        image->SetTexture(entry->texture,
                          {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
        // The place is shown only after the texture is set; on a failed load it stays hidden.
        self->rawImage->SetActive(true);
      },
      false, false, nullptr);
}

void NewsViewItem::SetNewsActuality(bool actual) {
  Showen = !actual;
  if (actualNewsPointer.Exists()) actualNewsPointer->SetActive(actual);
}

void NewsViewItem::OpenLink() {
  const bool web = linkToOpen.rfind("http://", 0) == 0 || linkToOpen.rfind("https://", 0) == 0;
  if (!web) {
    if (!linkToOpen.empty()) engine::Log::Warning("News: the link is not a web address: " + linkToOpen);
    return;
  }
  UtilsUrls::OpenUrl(linkToOpen);
}

// Holds back the first check until updateTimeout has passed. With 0.5 s and frames of 0.2 s, three
// updates count up to 0.6 and the fourth makes the first check; from then on it runs on each
// update.
void NewsViewItem::OnUpdate() {
  if (curTimeout < updateTimeout) {
    curTimeout += engine::Time::DeltaTime();
    return;
  }
  CheckIsShowen();
}

void NewsViewItem::CheckIsShowen() {
  // Without a visible area there is nothing to test against. The item counts as seen, but onShowen
  // is not raised and so no mark is saved.
  if (!rootRect.Exists()) {
    Showen = true;
    return;
  }
  if (Showen) return;
  // One point decides, the position of the body text or of the item itself when there is no body
  // text, not the whole rectangle.
  const engine::Transform& body = newsBodyText.Exists() ? newsBodyText->GetTransform() : GetTransform();
  engine::Vector3 corners[4];
  rootRect->GetWorldCorners(corners);
  const engine::Vector3 at = body.GetPosition();
  // Corner 0 serves as the lower bound and corner 2 as the upper one, edges included. With corners
  // (0, 0) and (300, 400), a text at (150, -20) is still unseen and one at (150, 10) counts as
  // seen.
  if (at.x < corners[0].x || at.x > corners[2].x || at.y < corners[0].y || at.y > corners[2].y) return;
  // Set before the event, both for the listeners that read it and to keep the next update from
  // raising the event again.
  Showen = true;
  onShowen.Invoke(this);
  if (actualNewsPointer.Exists()) actualNewsPointer->SetActive(false);
}

/* FETCH */

void NewsManager::OnStart() {
  if (!loadNewsAtStart) return;
  CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) return;
  // The configuration may already be there when this component starts; waiting for the event alone
  // could then miss it.
  if (loader->mainConfig) {
    OnMainConfigLoaded();
    return;
  }
  const engine::Handle<NewsManager> self(this);
  configLoaded_ = loader->onMainConfigLoaded.Subscribe([self] {
    if (self.Exists()) self->OnMainConfigLoaded();
  });
}

void NewsManager::OnMainConfigLoaded() {
  // Keeps the fetch at start to a single one, however often the configuration is announced.
  if (fetchedAtStart_) return;
  fetchedAtStart_ = true;
  configLoaded_ = {};
  LoadNewsFromServer();
}

// Adds the slash itself, and encoding keeps special characters of the name inside one path
// segment: "A B" ends the address with "/A%20B".
std::string NewsManager::NewsAddress(const std::string& companyName) const {
  return newsUrl + "/" + engine::PercentEncode(companyName);
}

namespace {

// The company of the main configuration, else the one chosen.
std::string NewsCompany() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string name = loader ? loader->GetCompanyName() : std::string();
  return name.empty() ? CatalogLoader::CurrentCompanyName() : name;
}

}  // namespace

void NewsManager::LoadNewsFromServer() {
  const std::string server = HttpConfigController::NewsUrl();
  // An empty configured address keeps the newsUrl set beforehand.
  if (!server.empty()) newsUrl = server;
  StartTask(LoadNews(NewsCompany(), false));
}

// Uses newsUrl as it stands and does not ask the configuration for it again.
void NewsManager::LoadNewsFromServerWithLoader() { StartTask(LoadNews(NewsCompany(), true)); }

// The name is taken by value because the task outlives the caller's temporary string.
engine::Task NewsManager::LoadNews(std::string companyName, bool withLoader) {
  // Leaves before the loader is shown, so no Hide is owed on this path.
  if (newsUrl.empty()) co_return;
  const std::string address = NewsAddress(companyName);
  if (withLoader) SmallLoader::Show();
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Error: " + request->Error() + "::" + address);
  } else if (newsController.Exists()) {
    // The flag has a second use here: a fetch on request opens the window even when all news are
    // read, while the one at start needs an unread item.
    newsController->ShowNewsView(request->Text(), withLoader);
  }
  // Reached after success and failure alike, which keeps Show and Hide paired.
  if (withLoader) SmallLoader::Hide();
}

}  // namespace DuduverudIzeriv
