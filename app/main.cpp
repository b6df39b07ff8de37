// The program: starts the engine, builds the start scene and runs the frame loop.

#include "app/lib/Application.h"

int main(int argc, char** argv) { return interior::RunApplication(argc, argv); }
