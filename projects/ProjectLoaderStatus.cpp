/*
 * Counts loaded and failed objects against a total and keeps the bar, the blocked screen and the
 * loaded flags in step with that count. A load starts in SetTotalObjectsToLoad with initialize
 * set; after that, reported counts and model failures both go through Progress, which ends the
 * load through OnLoaded and Hide once their sum reaches the total. ProjectLoadingComplete ends it
 * without waiting for the count. While SetLoadingProgress borrows the bar, Progress changes
 * nothing.
 */
#include "projects/ProjectLoaderStatus.h"

#include <algorithm>

#include "content/BundlesLoader.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

void ProjectLoaderStatus::OnDestroy() {
  UnsubscribeBundleErrors();

}

void ProjectLoaderStatus::SetText(std::string text) {
  text_ = text;
  if (progress.Exists()) progress->SetText(std::move(text));
}

void ProjectLoaderStatus::SetActiveBlockScreen(bool active) {
  if (blockScreenMobile.Exists()) blockScreenMobile->SetActive(active);
}

void ProjectLoaderStatus::SlideIn() {
  shown_ = true;
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Show();
  else if (statusView.Exists())
    statusView->SetActive(true);
}

void ProjectLoaderStatus::SlideOut() {
  shown_ = false;
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Hide();
  else if (statusView.Exists())
    statusView->SetActive(false);
}

void ProjectLoaderStatus::SubscribeBundleErrors() {
  if (bundleErrors_.Active()) return;
  if (BundlesLoader* bundles = BundlesLoader::Instance()) {
    engine::Handle<ProjectLoaderStatus> self(this);
    bundleErrors_ = bundles->OnErrorLoadBundle.Subscribe([self](const std::string& name) {
      if (self.Exists()) self->OnErrorLoadObject(name);
    });
  }
}

void ProjectLoaderStatus::UnsubscribeBundleErrors() { bundleErrors_.Reset(); }

void ProjectLoaderStatus::SetTotalObjectsToLoad(int amount, bool initialize) {
  if (initialize) {
    if (amount <= 0) {
      Hide();
      return;
    }
    loaded = false;
    errorObjects.clear();
    SubscribeBundleErrors();
    Show();
    total = amount;
    currentLoaded = 0;
    SetText(loadingText + " 0/" + std::to_string(amount));
    ProjectLoaded = false;
    return;
  }
  // A corrected total is compared with the count at the next progress call; only zero ends the
  // load here.
  total = amount;
  if (amount == 0) ProjectLoadingComplete();
}

void ProjectLoaderStatus::SetLoadedObjectsProgress(int current) {
  if (tempProgress_) return;
  Progress(current);
}

void ProjectLoaderStatus::Progress(int current) {
  if (tempProgress_) return;
  currentErrors = static_cast<int>(errorObjects.size());
  currentLoaded = current;
  // Failures count as done: with a total of 5, 4 loaded and 1 failed give 4 + 1 = 5, so the text
  // ends in 5/5 and the load completes.
  currentTotal = currentLoaded + currentErrors;
  SetText(loadingText + " " + std::to_string(currentTotal) + "/" + std::to_string(total));
  RestartStallTimer();
  if (currentTotal >= total && !loaded) {
    // Set before OnLoaded, so a listener that reports progress from inside the event cannot raise
    // it a second time.
    loaded = true;
    OnLoaded();
    Hide();
    ProjectLoaded = true;
  }
}

void ProjectLoaderStatus::OnErrorLoadObject(const std::string& name) {
  // A nameless failure gets a fresh Guid, so two of them count as two, while a repeated name is
  // dropped.
  const std::string key = name.empty() ? engine::Guid::NewGuid().ToStringD() : name;
  if (std::find(errorObjects.begin(), errorObjects.end(), key) != errorObjects.end()) return;
  errorObjects.push_back(key);
  UpdateLoadedObjectsProgress();
}

void ProjectLoaderStatus::OnLoaded() {
  SetActiveBlockScreen(false);
  UnsubscribeBundleErrors();
  ProjectLoaded = true;
  onProjectLoaded.InvokeGuarded("ProjectLoaderStatus.onProjectLoaded");
  // Cleared after the event, so its listeners still read the final counts.
  currentTotal = currentLoaded = currentErrors = 0;
}

void ProjectLoaderStatus::ProjectLoadingComplete() {
  SetActiveBlockScreen(false);
  if (!loaded) OnLoaded();
  loaded = true;
  Hide();
  ProjectLoaded = true;
}

void ProjectLoaderStatus::Show() {
  // A hide still waiting from the previous load would otherwise slide the new bar out.
  StopTask(hideTask_);
  SetActiveBlockScreen(true);
  SlideIn();
}

void ProjectLoaderStatus::Hide() {
  errorObjects.clear();
  UnsubscribeBundleErrors();
  SetText(endLoadingText);
  StopTask(hideTask_);
  if (GetSceneObject().ActiveInHierarchy())
    hideTask_ = StartTask(DelayedHide());
  else
    SlideOut();
}

engine::Task ProjectLoaderStatus::DelayedHide() {
  StopStallTimer();
  co_await engine::WaitForSeconds(delay);
  SlideOut();
}

void ProjectLoaderStatus::HideTemp() {
  SetText(endLoadingText);
  SetActiveBlockScreen(false);
  StopTask(hideTask_);
  SlideOut();
}

void ProjectLoaderStatus::Close() {
  StopTask(hideTask_);
  SlideOut();
}

void ProjectLoaderStatus::SetLoadingProgress(const std::string& title, int current, int totalCount) {
  tempProgress_ = true;
  if (current >= totalCount) {
    tempProgress_ = false;
    Hide();
    return;
  }
  SlideIn();
  SetText(title + " " + std::to_string(current) + "/" + std::to_string(totalCount));
}

void ProjectLoaderStatus::StopStallTimer() {
  if (closeButton.Exists()) closeButton->SetActive(false);
  StopTask(stallTimer_);
}

void ProjectLoaderStatus::RestartStallTimer() {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  StopStallTimer();
  stallTimer_ = StartTask(StallTimer());
}

// Gets past the wait only if no Progress call restarts it within notLoadedDelay seconds. It frees
// the screen but does not end the load, which can still complete afterwards.
engine::Task ProjectLoaderStatus::StallTimer() {
  co_await engine::WaitForSeconds(notLoadedDelay);
  if (closeButton.Exists()) closeButton->SetActive(true);
  SetActiveBlockScreen(false);
}

}  // namespace DuduverudIzeriv
