/*
 * Lists the stored keys of a complex object and its two option blocks, which are nested as objects
 * of their own.
 */
#include "scene/records/ComplexObjectData.h"

namespace DuduverudIzeriv::Serialization {

void KitchenData::Fields(engine::JsonFields& f) {
  f("serialized", serialized);
  f("tabletopHeight", tabletopHeight);
  f("apronActive", apronActive);
  f("tabletopPlintActive", tabletopPlintActive);
  f("tabletopDepth", tabletopDepth);
}

void CompositionData::Fields(engine::JsonFields& f) {
  f("name", name);
  f("isStatic", isStatic);
  f("serialized", serialized);
}

void ComplexObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("innerObjects", innerObjects);
  f("skinObjects", skinObjects);
  // The keys "kitcheData" and "bDefferedInnerInit" are part of the stored format, so their
  // spelling must stay as it is.
  f("kitcheData", kitcheData);
  f("compositionData", compositionData);
  f("bDefferedInnerInit", bDefferedInnerInit);
}

}  // namespace DuduverudIzeriv::Serialization
