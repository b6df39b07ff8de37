#pragma once
// The kitchen part of the constructors' start scene: the kitchen module maker and the kitchen
// options (the seams the room and the complex objects ask for), the kitchen mode's manager and
// editor (inactive until the mode shows them), and the kitchen panel, menu and options panel.

namespace DuduverudIzeriv {

class StartScene;

void InstallKitchen(StartScene& scene);
// Hands the module maker and the kitchen options to the room (also for tests without a start
// scene); they stay handed for the run.
void HandKitchenSeams();

}  // namespace DuduverudIzeriv
