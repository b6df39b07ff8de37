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
  "6 scene/records/"
  "7 smarthome/model/sensors/"
  "7 net/"
  "8 content/"
  "9 core/undo/"
  "10 furniture/"
  "11 scene/"
  "12 plan/"
  "13 materials/"
  "14 editor/"
  "15 core/commands/"
  "16 views/ constructors/"
  "17 projects/"
  "18 prices/ editor/plan/ content/tools/"
  "19 prices/*/"
  "19 prices/factories/router/"
  "20 ui/catalog/"
  "20 prices/orders/"
  "20 prices/factories/*/"
  "21 ui/panels/"
  "21 prices/shops/"
  "21 prices/factories/"
  "22 ui/theme/"
  "23 core/shell/"
  "24 core/projects/"
  "24.5 renders/ smarthome/"
  "25 core/app/"
  "26 app/"
  "27 tools/"
)
