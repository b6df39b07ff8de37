#pragma once
// The readers of the activators a furniture's model carries (an appliance's, a socket's, a wall
// switch's): each adds its activator to the model's object from the component's record, so that
// the furniture made from the model finds it (FurnitureController::InitActivators).
//
// Records: "DuduverudIzeriv.DeviceActivator" {"iconUrl", "backgroundColor": [r, g, b, a],
// "channelNumber"}, "DuduverudIzeriv.SocketActivator" {"channelNumber"},
// "DuduverudIzeriv.SwtichActivator" {"iconUrl", "channelNumber"}; every field may be left out
// (the activator's own default stays).

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadDeviceActivator(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadSocketActivator(engine::SceneObject& object, const std::string& json, std::string& error);
bool ReadSwtichActivator(engine::SceneObject& object, const std::string& json, std::string& error);

// Registers the three readers with the model bundles' reader.
void RegisterActivatorReaders();

}  // namespace DuduverudIzeriv
