#pragma once
// A model that brings its own furniture component (a figure's model: the figure's room object
// takes the component found on its model): the bundle's node names "DuduverudIzeriv.FurnitureController"
// with the text {} (no field is read), and the node's object gets a fresh FurnitureController.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// False with `error` set for text that is not a JSON object or an object that has one already.
bool ReadFurnitureController(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the component (the start scene calls it once).
void RegisterFurnitureControllerReader();

}  // namespace DuduverudIzeriv
