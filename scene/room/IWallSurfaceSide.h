#pragma once
// IWallSurfaceSide, IWallPanel: what the wall surface controller asks of the plan wall side it
// sits on and of that side's wall panel. The plan's WallPartMono and its panel implement them;
// the walls of the single-room mode have neither.

#include <vector>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IWallSurfaceSide {
 public:
  virtual ~IWallSurfaceSide() = default;
  virtual bool IsWallDragStatic() const = 0;
  virtual void SetWallDragStatic(bool locked) = 0;
  // The wall object's shape by its number (0 straight, 1 curved); nothing for an unknown one or
  // the current shape.
  virtual void SetWallShape(int index) = 0;
  // The wall's 2D element shows hatching pattern `index`.
  virtual void SelectWallHatching(int index) = 0;
  // Every window and door of the wall cuts again.
  virtual void UpdateWindows() = 0;
  // The objects of the sides continuing this one around the corners, this one first.
  virtual std::vector<engine::SceneObject*> RelativeSideObjects() const = 0;
  /* MEASURES for the repair estimate, metres and m² */
  virtual float SideLength() const = 0;
  virtual float SideHeight() const = 0;
  virtual float SideSquare() const = 0;
  // The summed area of the wall's windows and doors.
  virtual float WallObjectsSquare() const = 0;
  // A side makes its plinths and panel on first need (most never show them): this makes them
  // now and hands them to the surface controller; nothing when they are there.
  virtual void MakePlinthsAndPanel() = 0;
};

class IWallPanel {
 public:
  virtual ~IWallPanel() = default;
  virtual engine::SceneObject* PanelObject() const = 0;
  virtual void ShowScaleHandle() = 0;
  virtual void HideScaleHandle() = 0;
};

}  // namespace DuduverudIzeriv
