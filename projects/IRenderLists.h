#pragma once
// IRendersList, IPanoramasList: how the projects window reaches the lists of photo renders and of
// panoramas that the render service's client keeps (its items are scene objects of that list).
// The window asks a list to load the user's or the company's template items, borrows its items
// into the window's own panel while that panel is shown, and clears them when the window hides.
// The render subsystem hands both (Provider) in its creation step.

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class IRendersList {
 public:
  virtual ~IRendersList() = default;

  // Start loading the user's renders, or the company's template renders, into the list.
  virtual void GetRenderesList() = 0;
  virtual void GetTemplatesRenderesList() = 0;
  // Destroy the user's items, or the template items, of the list.
  virtual void ClearItems() = 0;
  virtual void ClearTemplatesItems() = 0;
  // Moves every item under `container` and keeps putting new items there.
  virtual void SetContainer(engine::Transform* container) = 0;
  // Moves the items back under the list's own container.
  virtual void SetViewContainer() = 0;
  // The list's own view is shown.
  virtual bool IsViewShowen() const = 0;
};

class IPanoramasList {
 public:
  virtual ~IPanoramasList() = default;

  virtual void GetRenderesList() = 0;
  virtual void GetPanoramasTempaltesList() = 0;
  virtual void ClearItems() = 0;
  virtual void ClearTemplatesItems() = 0;
  virtual void SetContainer(engine::Transform* container) = 0;
  virtual bool IsViewShowen() const = 0;
};

}  // namespace DuduverudIzeriv
