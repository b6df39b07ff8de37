# The layer table, lowest layer first. Each row is "<layer> <folder>/ [<folder>/...]"; a file
# belongs to the folder entry with the longest matching prefix. An entry "<folder>/*/" makes every
# sub-folder of <folder> an entry of its own (its detail/ folder stays with <folder>), so those
# sub-folders are neighbours that do not include each other: one library per factory price
# integration under prices/<factory>/. A source outside tests/ and bench/ includes only headers of
# its own entry and of lower layers (cmake/CheckLayers.cmake; inside engine/, of its own engine
# library and of those it links). docs/ARCHITECTURE.md shows the same table with what each layer
# holds.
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
  "11 plan/"
  "12 materials/"
  "13 editor/"
  "14 core/commands/"
  "15 views/ constructors/"
  "16 projects/"
  "17 prices/ renders/ smarthome/ editor/plan/"
  "18 prices/*/"
  "19 ui/catalog/ ui/panels/"
  "20 ui/theme/"
  "21 core/shell/"
  "22 core/projects/"
  "23 core/app/"
  "24 app/"
)
