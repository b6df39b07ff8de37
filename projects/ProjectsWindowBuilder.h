#pragma once
// The start scene's projects window: its canvas, tabs, search, sort and filter controls, the
// projects browser with its tile and pooled view templates, the templates and baked-plans grids,
// and the managers behind them (templates list and controller, baked plan loader, plan attributes).

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ProjectsWindowCotroller;

ProjectsWindowCotroller& BuildProjectsWindow(engine::SceneObject& managers);

}  // namespace DuduverudIzeriv
