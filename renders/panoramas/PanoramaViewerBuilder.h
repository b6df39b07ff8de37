#pragma once
// The panorama viewer in the start scene: the panorama manager on the managers' object (room
// panoramas on, its camera made and off), the marker creator on the main camera, and over the
// scene the panorama UI panel with its icon and list entry templates, the list behind the
// «Панорамы» button at the bottom middle and the «Закрыть панораму» control shown while a panorama is;
// the UI shows in the 3D view only.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::OctaneNetwork {
class OctaneClient;
}

namespace DuduverudIzeriv::PanoramaSystem {

class PanoramaManager;

PanoramaManager& BuildPanoramaViewer(engine::SceneObject& managers, engine::SceneObject& canvasObject,
                                     OctaneNetwork::OctaneClient* client);

}  // namespace DuduverudIzeriv::PanoramaSystem
