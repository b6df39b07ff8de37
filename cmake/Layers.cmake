# The layer table, lowest layer first. Each row is "<layer> <folder>/ [<folder>/...]"; a file
# belongs to the folder entry with the longest matching prefix. A .h or .cpp outside tests/ and
# bench/ includes only headers of its own entry and of lower layers (cmake/CheckLayers.cmake).
# docs/ARCHITECTURE.md shows the same table with what each layer holds.
set(PROJECT_LAYERS
  "0 engine/"
  "1 core/base/"
  "2 core/utils/ core/tiles/"
  "3 core/geometry/ ui/toolkit/ plan/boolean/ plan/geometry/"
  "4 prices/model/ smarthome/model/"
  "5 catalog/"
  "6 net/"
  "7 content/"
  "8 core/undo/"
  "9 furniture/"
  "10 scene/"
  "11 plan/ materials/"
  "12 editor/"
  "13 core/commands/"
  "14 views/ constructors/"
  "15 projects/ prices/ renders/ smarthome/ editor/plan/"
  "16 ui/catalog/ ui/panels/"
  "17 ui/theme/"
  "18 core/shell/"
  "19 core/projects/"
  "20 core/app/"
  "21 app/"
)
