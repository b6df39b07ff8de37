/*
 * Builds the smart-home demo catalogue in memory: furniture entries, model bundles, PNG icons,
 * sensor models and the list of sensor groups for the panel. Constant tables hold the devices, the
 * appliances and the groups, and the code turns their rows into JSON and pictures.
 * AddSmartHomeCatalog ties this together: it calls the two JSON builders, puts the results in the
 * caller's file map and appends to the caller's lists. A device's furniture entry and its sensor
 * model carry the same name because both read it from one table row.
 */
#include "tools/demo_factory/lib/SmartHomeDemoCatalog.h"

#include <libdeflate.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "catalog/model/BaseFurniture.h"
#include "engine/core/JsonUtility.h"
#include "smarthome/model/sensors/SensorModelData.h"
#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/ModelReader.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

using Json = nlohmann::ordered_json;
namespace SM = DuduverudIzeriv::SensorModel;

// Wired: a leak sensor on a digital input line, and the DIN-rail module and controller that serve it.
// A relay of one channel is the device an appliance or a socket is given (one that drives a piece
// has a single channel).
enum class DeviceKind {
  Alert, Control, Data, Rgb, Hub, OpenClose, Motion, Camera, Switch, WiredAlert, DinRelay, DinController,
  SingleRelay
};

// One row of the device table, read twice: SmartHomeSensorsCatalog turns it into a sensor model,
// and AddSmartHomeCatalog into a furniture entry with a bundle and an icon. The text pointers
// refer to string literals, which live as long as the program, so nothing has to own them.
struct SmartDevice {
  const char* name;
  // Has to differ between rows, since it names the bundle and becomes the id, UID and vendor code:
  // 9301 gives df-smart-9301 and DF-9301. The appliances use the same prefixes, so their ids must
  // stay apart from these too.
  int id;
  DeviceKind kind;
  int price;
  std::array<float, 3> size;  // metres: width, height, depth
  // Bytes from 0 to 255. DeviceIcon paints them as they are, while DeviceShape divides by 255, so
  // 90 becomes about 0.353 in the material.
  std::array<std::uint8_t, 3> colour;
  const char* description;
};

// The row order carries over to the furniture list, the price sheet and each list of sensors. The
// name is also part of the icon's path, so with a repeated name the later icon would replace the
// earlier one in the file map.
constexpr SmartDevice kSmartDevices[] = {
    {"Датчик протечки", 9301, DeviceKind::Alert, 1490, {0.06f, 0.02f, 0.06f}, {90, 160, 220},
     "Сообщает о воде на полу"},
    {"Умное реле", 9302, DeviceKind::Control, 1990, {0.05f, 0.025f, 0.05f}, {240, 240, 240},
     "Включает и выключает свет или прибор"},
    {"Датчик климата", 9303, DeviceKind::Data, 1790, {0.05f, 0.05f, 0.02f}, {250, 250, 250},
     "Температура и влажность в комнате"},
    {"Лампа RGB", 9304, DeviceKind::Rgb, 1290, {0.06f, 0.11f, 0.06f}, {250, 210, 90}, "Лампа с яркостью и цветом"},
    {"Центр управления", 9305, DeviceKind::Hub, 4990, {0.09f, 0.03f, 0.09f}, {60, 60, 70},
     "Хаб: к нему подключаются устройства ZigBee"},
    {"Датчик открытия", 9306, DeviceKind::OpenClose, 1190, {0.04f, 0.02f, 0.015f}, {245, 245, 245},
     "Сообщает, открыта ли дверь или окно"},
    {"Датчик движения", 9307, DeviceKind::Motion, 1690, {0.04f, 0.05f, 0.04f}, {235, 235, 235},
     "Замечает движение в комнате"},
    {"Видеокамера", 9308, DeviceKind::Camera, 3490, {0.07f, 0.1f, 0.07f}, {40, 40, 45},
     "Камера с датчиком движения"},
    {"Умный выключатель", 9309, DeviceKind::Switch, 1590, {0.08f, 0.08f, 0.012f}, {250, 250, 250},
     "Выключатель света на одну клавишу"},
    {"Протечка проводная", 9310, DeviceKind::WiredAlert, 890, {0.06f, 0.02f, 0.06f}, {120, 170, 220},
     "Датчик протечки на проводе от щита"},
    {"Релейный модуль DIN", 9311, DeviceKind::DinRelay, 4590, {0.07f, 0.09f, 0.06f}, {200, 200, 205},
     "Четыре входа датчиков в щите"},
    {"Контроллер DIN", 9312, DeviceKind::DinController, 8990, {0.11f, 0.09f, 0.06f}, {70, 80, 95},
     "Управляет модулями в щите"},
    {"Одноканальное реле", 9313, DeviceKind::SingleRelay, 1390, {0.04f, 0.02f, 0.04f}, {230, 235, 240},
     "Включает и выключает один прибор или розетку"},
};

// A piece a device drives, with the activator its model carries (the component's name and its
// record) and the tag that names its icon among the smart-home icons.
struct SmartAppliance {
  const char* name;
  int id;
  int price;
  std::array<float, 3> size;  // metres: width, height, depth
  std::array<std::uint8_t, 3> colour;
  const char* description;
  // Written as the catalogue entry's tag. Where the record has an iconUrl it repeats the same
  // word, so change the two together.
  const char* tag;
  const char* activator;
  // JSON text handed to the exporter as it stands, so it has to be a well-formed object; "{}" is a
  // record with no fields set.
  const char* record;
};

// These rows become furniture entries but get no sensor model, because SmartHomeSensorsCatalog
// walks kSmartDevices alone.
constexpr SmartAppliance kSmartAppliances[] = {
    {kSmartHomeConditionerName, 9322, 32990, {0.8f, 0.28f, 0.2f}, {245, 245, 245},
     "Настенный кондиционер: его включает и выключает реле", "Conditioner", "DuduverudIzeriv.DeviceActivator",
     R"({"iconUrl":"Conditioner","backgroundColor":[0.25,0.6,0.9,1]})"},
    {kSmartHomeSocketName, 9323, 390, {0.08f, 0.08f, 0.04f}, {240, 240, 235}, "Розетка, которую включает реле",
     "Socket", "DuduverudIzeriv.SocketActivator", "{}"},
    {kSmartHomeWallSwitchName, 9324, 290, {0.08f, 0.08f, 0.03f}, {235, 235, 230},
     "Клавиша выключателя, которую заменяет умный выключатель", "Switch", "DuduverudIzeriv.SwtichActivator",
     R"({"iconUrl":"Switch"})"},
};

// Where a dropped device goes: the sensors that look into the room stand on the wall they are
// dropped on (or on the floor when dropped there); the others stand on the floor.
DuduverudIzeriv::FurniturePlacementLayer PlacementOf(DeviceKind kind) {
  return kind == DeviceKind::Motion || kind == DeviceKind::Camera ? DuduverudIzeriv::FurniturePlacementLayer::FloorWall
                                                                  : DuduverudIzeriv::FurniturePlacementLayer::Floor;
}

// Id 9304 gives "df-smart-9304". The string serves as bundle file name, model name and
// linkModelName, which have to agree.
std::string DeviceModelName(const SmartDevice& device) { return "df-smart-" + std::to_string(device.id); }

// Nothing here checks that the value lies between min and max or fits the step, so a call has to
// pass figures that agree, such as 21.5 within -40 to 80 by steps of 0.5.
SM::SensorFloatParam FloatParam(const char* name, const char* units, float value, float min, float max, float step) {
  SM::SensorFloatParam p;
  p.name = name;
  p.units = units;
  p.floatValue = value;
  p.minValue = min;
  p.maxValue = max;
  p.step = step;
  // The active state follows from the starting value alone: a brightness of 80 starts active, a
  // relay channel at 0 starts inactive, and a negative value would count as inactive as well.
  p.active = value > 0;
  return p;
}

// A flag that starts off: its value and its on-state agree, so a placed device shows `off`.
SM::SensorBoolParam BoolParam(const char* name, const char* on, const char* off) {
  SM::SensorBoolParam p;
  p.name = name;
  p.textParamOn = on;
  p.textParamOff = off;
  p.boolValue = false;
  p.active = false;
  return p;
}

// The fields every demo device shares: its name (the catalog item's), price, protocol and group.
// The badge look each kind of device is shown with in the room.
const char* LookOf(DeviceKind kind) {
  // The switch names every kind and has no default, so a compiler can warn about a kind added
  // without a look. Until it is handled, such a kind would fall through to the empty string at the
  // end.
  switch (kind) {
    case DeviceKind::Alert: return "SensorAlert";
    case DeviceKind::Control:
    case DeviceKind::SingleRelay:
    case DeviceKind::Switch: return "SensorControl";
    case DeviceKind::Data: return "SensorData";
    case DeviceKind::Rgb: return "SensorRGB";
    case DeviceKind::Hub: return "SensorHub";
    case DeviceKind::OpenClose: return "SensorOpenClose";
    case DeviceKind::Motion: return "SensorMotion";
    case DeviceKind::Camera: return "SensorCamera";
    case DeviceKind::WiredAlert: return "SensorAlert";
    case DeviceKind::DinRelay: return "SensorControl";
    case DeviceKind::DinController: return "SensorHub";
  }
  return "";
}

// The device's group by type alone (no group name), with a title of its own; the panel's group
// entries (SmartHomeGroupsConfig) give the titles, icons and colours the filter shows.
void Describe(SM::BaseSensor& model, const SmartDevice& device, SM::SensorGroupType group, const char* groupTitle) {
  model.name = device.name;
  model.lookId = LookOf(device.kind);
  model.price = device.price;
  model.description = device.description;
  // Wireless ZigBee is the common starting point. The hub and the wired kinds overwrite some or
  // all of the protocol, connection and tag afterwards, so Describe has to run before a case sets
  // its own values; called later, it would undo them.
  model.sensorProtocol = SM::SensorProtocol::ZigBee;
  model.connectionType = SM::ConnectionType::Wireless;
  // The same word stands in the supportedTags of the wireless hub; keep the two equal.
  model.hubTag = "zigbee";
  model.sensorGroup.sensorGroupType = group;
  model.sensorGroup.sensorGroupTitle = groupTitle;
}

// An axis-aligned box from `lo` to `hi` as one mesh of `material` (faces with their own normals).
void AddBox(Model& model, std::array<float, 3> lo, std::array<float, 3> hi, int material) {
  // Makes six separate faces, 24 vertices and 36 indices in all, instead of sharing the eight
  // corners, because a corner belongs to three faces with different normals. It expects lo to be
  // below hi on each axis: swapping the bounds of one axis would turn the winding against the
  // normals. The material is a position in model.materials, which the callers fill in after adding
  // their boxes.
  ModelMesh mesh;
  mesh.material = material;
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      // The two axes within the face follow the face's own axis in cyclic order, so a cross b
      // points along the positive axis: for y they are z and x. The index orders below rely on
      // this.
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      const float sign = side == 0 ? -1.0f : 1.0f;
      // Has to be read before this face's vertices are added. There are three floats to a vertex,
      // so the second face starts at 12 / 3 = 4 and its indices run from 4 to 7.
      const auto base = static_cast<std::uint32_t>(mesh.positions.size() / 3);
      const float quad[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (const auto& q : quad) {
        std::array<float, 3> p{};
        p[axis] = side == 0 ? lo[axis] : hi[axis];
        p[a] = q[0] == 0 ? lo[a] : hi[a];
        p[b] = q[1] == 0 ? lo[b] : hi[b];
        for (int k = 0; k < 3; ++k) {
          mesh.positions.push_back(p[k]);
          mesh.normals.push_back(k == axis ? sign : 0.0f);
        }
        mesh.uvs.push_back(q[0]);
        mesh.uvs.push_back(q[1]);
      }
      // Counter-clockwise seen from outside.
      const std::uint32_t front[6] = {0, 1, 2, 0, 2, 3};
      // Seen from the low side the same four corners run the other way round, so each triangle
      // swaps its last two.
      const std::uint32_t back[6] = {0, 2, 1, 0, 3, 2};
      for (const std::uint32_t i : side == 1 ? front : back) mesh.indices.push_back(base + i);
    }
  model.meshes.push_back(std::move(mesh));
}

ModelMaterial Colour(const char* name, std::array<float, 3> rgb) {
  ModelMaterial m;
  m.name = name;
  m.color = {rgb[0], rgb[1], rgb[2], 1};
  return m;
}

// A small flat box with a lighter front plate: the device's stand-in model.
Model DeviceShape(const std::array<std::uint8_t, 3>& colour) {
  // Modelled about one unit in size and standing on y = 0, since the callers pass the result to
  // FitToSize with the size in metres. The plate begins at the body's front face, z = 0.5, and
  // stands out by 0.02.
  Model model;
  AddBox(model, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, 0);
  AddBox(model, {-0.3f, 0.2f, 0.5f}, {0.3f, 0.8f, 0.52f}, 1);
  ModelMaterial body;
  body.name = "body";
  body.color = {colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, 1};
  ModelMaterial plate;
  plate.name = "plate";
  plate.color = {0.55f, 0.8f, 1.0f, 1};
  // The order matters: the boxes above were given material 0 for the body and 1 for the plate,
  // which are positions in this list.
  model.materials = {body, plate};
  return model;
}

// Lays out one PNG chunk: the data's length, a four-letter type, the data and a CRC-32. The length
// counts the data alone but the checksum covers type and data, which is why those two are joined
// first. Empty data, as for IEND, gives a chunk of 12 bytes. The type must hold at least four
// characters, because four are read whatever its length.
std::string SmartPngChunk(const char* type, const std::string& data) {
  std::string out;
  auto put32 = [&out](std::uint32_t v) {
    // PNG stores numbers with the highest byte first, so 128 is written as 0, 0, 0, 128.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
  };
  put32(static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  put32(static_cast<std::uint32_t>(libdeflate_crc32(0, body.data(), body.size())));
  return out;
}

// A square PNG of 128 pixels a side, each pixel's colour given by `colourAt(x, y)`.
template <typename ColourAt>
std::string SmartPng(ColourAt colourAt) {
  constexpr int kSide = 128;
  std::string raw;
  // A row is 128 pixels of four bytes and one filter byte, 513 together, so 65664 bytes are
  // reserved and the string need not grow in the loops.
  raw.reserve(kSide * (kSide * 4 + 1));
  for (int y = 0; y < kSide; ++y) {
    // PNG expects a filter type in front of each row; 0 means that the row's bytes are stored
    // unchanged. Without it the rows would be read shifted.
    raw += '\0';
    for (int x = 0; x < kSide; ++x) {
      const std::array<std::uint8_t, 3> c = colourAt(x, y);
      raw += static_cast<char>(c[0]);
      raw += static_cast<char>(c[1]);
      raw += static_cast<char>(c[2]);
      // The alpha is fixed at full, so the white around a badge is painted and not see-through.
      raw += static_cast<char>(255);
    }
  }
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(9);
  // The bound is the largest size the zlib stream can take for this input, so the compressor has
  // enough room. It returns the number of bytes written, and the resize cuts the string to that
  // length; leftover zeros would otherwise end up in the IDAT chunk.
  std::string packed(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(compressor);
  std::string header;
  // Width and height are equal, so the same four bytes are written twice.
  for (int i = 0; i < 2; ++i)
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((kSide >> shift) & 0xFF);
  // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  return std::string("\x89PNG\r\n\x1a\n", 8) + SmartPngChunk("IHDR", header) + SmartPngChunk("IDAT", packed) +
         SmartPngChunk("IEND", std::string());
}

// A device icon: a round badge of the device's colour with a light ring, on white, as PNG.
std::string DeviceIcon(const std::array<std::uint8_t, 3>& colour, int rings) {
  return SmartPng([&](int x, int y) {
    // Measured from the middle of the pixel to the middle of the picture. Columns 63 and 64 lie
    // 0.5 to either side of it, which keeps the badge symmetric.
    const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64);
    std::array<std::uint8_t, 3> c{255, 255, 255};
    // Later tests paint over earlier ones: the dark disc reaches to 52, the device's colour then
    // covers it up to 49, and a rim of 3 pixels remains.
    if (d < 52) c = {70, 70, 80};
    if (d < 49) c = colour;
    // Ring r lies at radius 12r and is about 4 pixels wide, so three rings sit at 12, 24 and 36. A
    // fourth, at 48, would run into the rim.
    for (int r = 1; r <= rings; ++r)
      if (std::abs(d - 12.0f * r) < 2) c = {70, 150, 230};
    return c;
  });
}

// The visitor: a standing figure of boxes, 1.78 m tall, facing +z (its nose), bottom at y = 0.
Model FigureShape() {
  Model model;
  // Legs (trousers), body and arms (shirt), neck, head and nose (skin), shoes.
  AddBox(model, {-0.16f, 0.06f, -0.07f}, {-0.03f, 0.86f, 0.07f}, 0);
  AddBox(model, {0.03f, 0.06f, -0.07f}, {0.16f, 0.86f, 0.07f}, 0);
  // Starts at 0.84, just below the tops of the legs at 0.86, so the parts overlap and no gap shows
  // at the hips.
  AddBox(model, {-0.19f, 0.84f, -0.11f}, {0.19f, 1.44f, 0.11f}, 1);
  AddBox(model, {-0.27f, 0.82f, -0.05f}, {-0.2f, 1.42f, 0.05f}, 1);
  AddBox(model, {0.2f, 0.82f, -0.05f}, {0.27f, 1.42f, 0.05f}, 1);
  AddBox(model, {-0.05f, 1.44f, -0.04f}, {0.05f, 1.5f, 0.04f}, 2);
  AddBox(model, {-0.1f, 1.5f, -0.11f}, {0.1f, 1.78f, 0.11f}, 2);
  AddBox(model, {-0.02f, 1.6f, 0.11f}, {0.02f, 1.66f, 0.15f}, 2);
  AddBox(model, {-0.17f, 0, -0.08f}, {-0.02f, 0.06f, 0.13f}, 3);
  AddBox(model, {0.02f, 0, -0.08f}, {0.17f, 0.06f, 0.13f}, 3);
  // Listed in the order of the material numbers given to the boxes: 0 trousers, 1 shirt, 2 skin, 3
  // shoes. Put a new material at the end, or renumber the boxes.
  model.materials = {Colour("trousers", {0.18f, 0.24f, 0.4f}), Colour("shirt", {0.85f, 0.35f, 0.25f}),
                     Colour("skin", {0.93f, 0.76f, 0.62f}), Colour("shoes", {0.15f, 0.12f, 0.1f})};
  return model;
}

// A sofa: the seat in front (towards +z) and the back behind it, as high as the piece.
Model SofaShape() {
  Model model;
  // The two boxes meet at z = -0.2: the seat takes the front 0.7 of the depth at half the height,
  // the back the remaining 0.3 at full height. As with DeviceShape, the proportions are those of a
  // unit box that the caller fits to the real size.
  AddBox(model, {-0.5f, 0, -0.2f}, {0.5f, 0.5f, 0.5f}, 0);
  AddBox(model, {-0.5f, 0, -0.5f}, {0.5f, 1, -0.2f}, 0);
  model.materials = {Colour("upholstery", {0.45f, 0.55f, 0.62f})};
  return model;
}

// The figure's icon: a standing person in the shirt's colour on white.
std::string FigureIcon() {
  return SmartPng([](int x, int y) {
    // Measured from the middle column and mostly used by its absolute value, so that one test
    // draws both arms or both legs. Rows count downwards, hence the head at 26 and the legs from
    // 82 to 118.
    const float cx = x + 0.5f - 64;
    const float cy = y + 0.5f;
    std::array<std::uint8_t, 3> c{255, 255, 255};
    const bool head = std::hypot(cx, cy - 26) < 14;
    const bool body = std::abs(cx) < 20 && cy > 44 && cy < 82;
    const bool arms = std::abs(cx) >= 23 && std::abs(cx) < 31 && cy > 44 && cy < 80;
    const bool legs = std::abs(cx) > 3 && std::abs(cx) < 18 && cy >= 82 && cy < 118;
    // These are the material colours of FigureShape times 255: 0.85, 0.35 and 0.25 for the shirt
    // give 217, 89 and 64. Change both places together, or the icon no longer matches the model.
    if (body || arms) c = {217, 89, 64};
    if (head) c = {237, 194, 158};
    if (legs) c = {46, 61, 102};
    return c;
  });
}

std::uint32_t SmartHash(const std::string& text) {
  // FNV-1a in 32 bits; the unsigned product is meant to wrap. Reading the text as unsigned char
  // keeps bytes above 127 from being sign-extended, which would make the result depend on the
  // platform's char.
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// Walks the device table and adds one record per row to the list that suits its kind; some kinds
// share a list, as the plain and the wired leak sensor do. A case adds the record, lets Describe
// fill in the common fields and then sets its own. The switch has no default, so a kind without a
// case would still be sold in the furniture catalogue but have no sensor model here.
std::string SmartHomeSensorsCatalog() {
  DuduverudIzeriv::SensorsModelConfig config;
  SM::SensorModelData& data = config.sensorModelData;
  data.name = kSmartHomeCatalog;
  for (const SmartDevice& device : kSmartDevices) {
    switch (device.kind) {
      case DeviceKind::Alert: {
        SM::AlertSensor& m = data.alertSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::WaterControlAndLeak, "Протечки");
        m.state = BoolParam("Протечка", "Вода!", "Сухо");
        break;
      }
      case DeviceKind::Control:
      case DeviceKind::SingleRelay:
      case DeviceKind::Switch: {
        // The relay drives two loads; the wall switch one light, so a lamp can be given it; the
        // one-channel relay one load, so an appliance, a socket or a lamp can be given it.
        const bool relay = device.kind == DeviceKind::Control;
        SM::ControlSensor& m = data.controlSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::Light, "Свет");
        // The wall switch is told apart from the two relays by this type; otherwise the three
        // kinds differ here only in the number of channels.
        m.sensorType = device.kind == DeviceKind::Switch ? SM::SensorType::RelaySwitch : SM::SensorType::Relay;
        // A range of 0 to 1 with a step of 1 leaves just off and on, and the 0 makes the channel
        // start inactive.
        m.values = {FloatParam("Канал 1", "", 0, 0, 1, 1)};
        if (relay) m.values.push_back(FloatParam("Канал 2", "", 0, 0, 1, 1));
        // Runs after the second channel has been added, so that both get the same group, power
        // limit and load connection.
        for (SM::SensorFloatParam& channel : m.values) {
          channel.groupName = "Свет";
          channel.canBeSwitched = true;
          channel.maxPower = 2200;
          channel.connectionType = SM::ConnectionType::LoadOut;
        }
        break;
      }
      case DeviceKind::Data: {
        SM::DataSensor& m = data.dataSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::Climate, "Климат");
        // Both readings are above zero, so FloatParam marks them active from the start.
        m.sensorParams = {FloatParam("Температура", "°C", 21.5f, -40, 80, 0.5f), FloatParam("Влажность", "%", 45, 0, 100, 1)};
        break;
      }
      case DeviceKind::Rgb: {
        SM::ControlSensorRGB& m = data.rgbSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::Light, "Свет");
        m.values = {FloatParam("Яркость", "%", 80, 0, 100, 10)};
        m.values[0].groupName = "Свет";
        m.sensorColorParam.name = "Цвет";
        m.sensorColorParam.colorValue = engine::Color(1, 0.85f, 0.6f, 1);
        break;
      }
      case DeviceKind::Hub: {
        SM::SensorHub& m = data.hubSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::Hubs, "Хабы");
        // Describe has just given the hub the tag and connection of a ZigBee device. Both are
        // taken back, and the tag goes into supportedTags instead, as one the hub accepts.
        m.hubTag.clear();
        m.connectionType = SM::ConnectionType::None;
        // A small hub: a device across the demo room lies beyond its reach.
        m.signalRaidus = 4;
        m.radius = 4;
        m.supportedTags = {"zigbee"};
        m.maxAttachedSensors = 32;
        m.hubType = SM::HubType::Box;
        break;
      }
      case DeviceKind::OpenClose: {
        SM::OpenCloseSensor& m = data.openCloseSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::MotionSensorsAndSecurity, "Безопасность");
        m.state = BoolParam("Тревога", "Тревога", "Спокойно");
        m.opened = BoolParam("Открыто", "Открыто", "Закрыто");
        m.closed = BoolParam("Закрыто", "Закрыто", "Открыто");
        break;
      }
      case DeviceKind::Motion:
      case DeviceKind::Camera: {
        // Refers to the record just added, in motionSensors or cameraSensors, so the settings
        // below are written once for both kinds. Only the list, the group and the group's title
        // differ.
        SM::MotionSensor& m = device.kind == DeviceKind::Motion ? data.motionSensors.emplace_back()
                                                                : data.cameraSensors.emplace_back();
        Describe(m, device, device.kind == DeviceKind::Motion ? SM::SensorGroupType::MotionSensorsAndSecurity
                                                               : SM::SensorGroupType::VideoMonitoring,
                 device.kind == DeviceKind::Motion ? "Безопасность" : "Видеонаблюдение");
        m.state = BoolParam("Движение", "Есть движение", "Нет движения");
        m.angle = FloatParam("Угол", "°", 110, 10, 180, 10);
        m.radius = FloatParam("Дальность", "м", 5, 1, 12, 1);
        m.timeout = FloatParam("Задержка", "с", 30, 5, 600, 5);
        m.lux = FloatParam("Освещённость", "лк", 0, 0, 1000, 10);
        // The light level is shown but not set by the user, unlike the angle, range and delay
        // above. Its 0 also leaves it inactive.
        m.lux.editable = false;
        break;
      }
      case DeviceKind::WiredAlert: {
        SM::AlertSensor& m = data.alertSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::WaterControlAndLeak, "Протечки");
        // Replaces the three wireless settings made by Describe. The connection type is the one
        // the DIN relay module's inputs are given, so the sensor and the input it is wired to
        // correspond.
        m.sensorProtocol = SM::SensorProtocol::None;
        m.connectionType = SM::ConnectionType::DigitalInControllerDIN;
        m.hubTag.clear();
        m.state = BoolParam("Протечка", "Вода!", "Сухо");
        break;
      }
      case DeviceKind::DinRelay: {
        // Its four digital inputs are what the equipment compilation counts it by.
        SM::ControlSensor& m = data.controlSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::ControllersDYN, "Контроллеры");
        m.sensorType = SM::SensorType::Relay;
        m.sensorProtocol = SM::SensorProtocol::None;
        m.connectionType = SM::ConnectionType::None;
        m.hubTag.clear();
        // These channels are inputs and not loads, so they get a connection type but, unlike the
        // relays above, no switching flag and no power limit.
        m.values = {FloatParam("Вход 1", "", 0, 0, 1, 1), FloatParam("Вход 2", "", 0, 0, 1, 1),
                    FloatParam("Вход 3", "", 0, 0, 1, 1), FloatParam("Вход 4", "", 0, 0, 1, 1)};
        for (SM::SensorFloatParam& channel : m.values) channel.connectionType = SM::ConnectionType::DigitalInControllerDIN;
        break;
      }
      case DeviceKind::DinController: {
        SM::SensorHub& m = data.hubSensors.emplace_back();
        Describe(m, device, SM::SensorGroupType::ControllersDYN, "Контроллеры");
        m.sensorProtocol = SM::SensorProtocol::None;
        m.hubTag.clear();
        m.connectionType = SM::ConnectionType::None;
        // Reach and supported tags are not set here, so they keep the record's defaults, unlike
        // those of the wireless hub.
        m.maxAttachedSensors = 16;
        m.hubType = SM::HubType::Box;
        break;
      }
    }
  }
  return config.ParseToJson() + "\n";
}

namespace {

// The icon is a bare file name used at both ends: SmartHomeGroupsConfig writes it into the config,
// and AddSmartHomeCatalog stores the picture under it.
struct GroupDef {
  SM::SensorGroupType type;
  const char* title;
  const char* icon;
  std::array<std::uint8_t, 3> colour;
};

// The groups the demo devices are listed under in the sensors panel's filter.
const GroupDef kGroups[] = {
    {SM::SensorGroupType::Light, "Освещение", "light.png", {240, 180, 40}},
    {SM::SensorGroupType::Climate, "Климат", "climate.png", {60, 170, 220}},
    {SM::SensorGroupType::Hubs, "Хабы", "hubs.png", {120, 120, 200}},
    {SM::SensorGroupType::MotionSensorsAndSecurity, "Безопасность", "security.png", {220, 80, 70}},
    {SM::SensorGroupType::VideoMonitoring, "Видеонаблюдение", "video.png", {90, 90, 100}},
    {SM::SensorGroupType::WaterControlAndLeak, "Протечки", "water.png", {40, 120, 230}},
    {SM::SensorGroupType::ControllersDYN, "Контроллеры", "controllers.png", {110, 130, 150}},
    {SM::SensorGroupType::None, "Без группы", "other.png", {150, 150, 150}},
};

// Wraps the list so that the JSON is an object with a "groups" key and not a bare array.
struct GroupsConfig : engine::JsonRecord {
  std::vector<SM::SensorGroup> groups;
  void Fields(engine::JsonFields& f) override { f("groups", groups); }
};

}  // namespace

// Keeps the table's order. The sensors name their group by type, so a type passed to Describe
// needs a row in kGroups; those used now have one, and None has a row besides.
std::string SmartHomeGroupsConfig() {
  GroupsConfig config;
  for (const GroupDef& def : kGroups) {
    SM::SensorGroup& g = config.groups.emplace_back();
    g.sensorGroupType = def.type;
    g.sensorGroupTitle = def.title;
    g.sensorGroupIcon = def.icon;
    // Bytes become fractions: 240 gives about 0.941.
    g.color.r = def.colour[0] / 255.0f;
    g.color.g = def.colour[1] / 255.0f;
    g.color.b = def.colour[2] / 255.0f;
    g.color.a = 1;
    // Comes last because ToColor is called on the record whose four channels have just been filled
    // in.
    g.color.Color = g.color.ToColor();
  }
  return engine::JsonUtility::ToJson(config, true) + "\n";
}

// Adds the devices, the figure, the sofa and the appliances in this order, then the catalogue that
// holds them. Each piece goes through the same steps: shape, fitting, export, version entry, icon
// and furniture entry. An existing path in files is replaced, while the Json arguments are
// appended to and so have to be arrays or null; a second call with the same lists would enter
// everything twice. The sheet is a flat run of name and price, and the figure, whose price is 0,
// is left out of it.
Json AddSmartHomeCatalog(std::map<std::string, std::string>& files, int catalogId, Json& mainCatalogs, Json& versions,
                         Json& sheet) {
  const std::string res = kResourcesFolder;
  // The sensors panel's group entries in the read-only data folder, and their icons.
  files["Configs/SmartHome.json"] = SmartHomeGroupsConfig();
  // The groups share one white badge with two rings and differ in file name only; a group's colour
  // goes into the config and not into the picture.
  for (const GroupDef& def : kGroups) files[res + "/Textures/SmartHomeIcons/" + def.icon] = DeviceIcon({255, 255, 255}, 2);
  // Used for the bundle's path, the exporter's path argument, the version entry's dir (with a
  // leading slash) and the furniture's modelPath, which have to agree for a bundle to be found.
  const std::string folder = std::string(kModelFolder) + "/" + kSmartHomeModelFolder;
  Json furnitures = Json::array();
  for (const SmartDevice& device : kSmartDevices) {
    const std::string model = DeviceModelName(device);
    Model shape = DeviceShape(device.colour);
    // Has to come before the export, which takes the shape as it is at that moment. The same size
    // is written into the furniture entry below.
    FitToSize(shape, device.size, nullptr);
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {});
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    // The time comes from the bundle's bytes and not from the clock: a remainder below 100000000
    // is added to 1600000000, so equal bytes give an equal time and the result stays below
    // 1700000000. A changed bundle nearly always gets a different time, but not necessarily a
    // later one. The name carries the platform suffix here, while linkModelName below goes without
    // it.
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(SmartHash(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
    // The number of rings goes through 1, 2 and 3 by the kind's place in the enum: Alert is 0 and
    // gets one, Data is 2 and gets three, Rgb is 3 and gets one again. A kind inserted in the
    // middle would change the icons of those after it.
    const std::string icon = DeviceIcon(device.colour, 1 + static_cast<int>(device.kind) % 3);
    files[res + "/Textures/Icons/" + kModelFolder + "/" + device.name + "_icon.png"] = icon;
    // The id is written as both id and UID, and the depth, third in the size array, goes under
    // "length".
    furnitures.push_back(Json{{"name", device.name},
                              {"id", device.id},
                              {"UID", device.id},
                              {"vendorCode", "DF-" + std::to_string(device.id)},
                              {"description", device.description},
                              {"factory", kCompanyName},
                              {"size", {{"width", device.size[0]}, {"height", device.size[1]}, {"length", device.size[2]}}},
                              {"price", device.price},
                              {"currency", "руб."},
                              {"type", kSmartHomeFurnitureType},
                              {"layer", static_cast<int>(PlacementOf(device.kind))},
                              {"modelPath", folder},
                              {"linkModelName", model},
                              {"iconFolder", kModelFolder}});
    // Name and price are two strings in a row, with nothing else to mark where a pair begins, so
    // push both or neither.
    sheet.push_back(device.name);
    sheet.push_back(std::to_string(device.price));
  }
  // The visitor who walks through the motion sensors' zones: a figure with its walking parts.
  {
    const std::string model = kSmartHomeFigureModel;
    Model shape = FigureShape();
    FitToSize(shape, kSmartHomeFigureSize, nullptr);
    GlbExtras extras;
    // Pairs of component name and record as JSON text. The centre lies at half the height because
    // the figure stands on y = 0: 1.78 would give 0.89. The clips need the explicit Json::array,
    // since a braced list of pairs that each begin with a string would be turned into an object.
    extras.components = {
        {"DuduverudIzeriv.CharacterController",
         Json{{"height", kSmartHomeFigureSize[1]}, {"radius", 0.25}, {"center", {0, kSmartHomeFigureSize[1] / 2, 0}}}.dump()},
        {"DuduverudIzeriv.CharacterControllerMovement", Json{{"moveSpeed", 1.4}, {"rotateSpeed", 360}}.dump()},
        // Its animator's states and the clips whose ends let it walk again, the animation driver
        // (the dances of its menu) and the body placement that seats it.
        {"DuduverudIzeriv.Animator",
         Json{{"triggers", {"SitDown", "UpFromChair", "LieDown", "GetUp", "Stop", "Dance", "Idle", "Wait"}},
              {"bools", {"Walk", "Run"}},
              {"clips", Json::array({Json::array({"SitDown", 0.5}), Json::array({"UpFromChair", 0.6}),
                                  Json::array({"SitDownTransition", 0.5}), Json::array({"LieDownTransition", 0.5}),
                                  Json::array({"GetUpTransition", 0.5})})}}
             .dump()},
        {"DuduverudIzeriv.CharacterAnimation", "{}"},
        {"DuduverudIzeriv.HumanoidIKAnimationController", "{}"},
        {"DuduverudIzeriv.CharacterPathfindingInput", Json{{"m_pathfinding", true}}.dump()},
        {"DuduverudIzeriv.FurnitureController", "{}"}};
    // The extras have to be complete by now, as they are exported together with the shape.
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {}, {}, extras);
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(SmartHash(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
    files[res + "/Textures/Icons/" + kModelFolder + "/" + kSmartHomeFigureName + "_icon.png"] = FigureIcon();
    // Has no layer field, unlike the devices, and takes its own furniture type.
    furnitures.push_back(Json{{"name", kSmartHomeFigureName},
                              {"id", kSmartHomeFigureId},
                              {"UID", kSmartHomeFigureId},
                              {"vendorCode", "DF-" + std::to_string(kSmartHomeFigureId)},
                              {"description", "Фигура для проверки датчиков движения: выберите её и укажите точку на полу"},
                              {"factory", kCompanyName},
                              {"size",
                               {{"width", kSmartHomeFigureSize[0]},
                                {"height", kSmartHomeFigureSize[1]},
                                {"length", kSmartHomeFigureSize[2]}}},
                              {"price", 0},
                              {"currency", "руб."},
                              {"type", kSmartHomeFigureType},
                              {"modelPath", folder},
                              {"linkModelName", model},
                              {"iconFolder", kModelFolder}});
  }
  // A sofa for the figure to sit on (tagged "Sofa": a selected figure sent to it sits down).
  {
    const std::string model = "df-smart-sofa";
    Model shape = SofaShape();
    FitToSize(shape, kSmartHomeSofaSize, nullptr);
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {});
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(SmartHash(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
    // The upholstery colour of SofaShape in bytes: 0.45, 0.55 and 0.62 times 255 give 115, 140 and
    // 158.
    files[res + "/Textures/Icons/" + kModelFolder + "/" + kSmartHomeSofaName + "_icon.png"] = DeviceIcon({115, 140, 158}, 1);
    furnitures.push_back(Json{{"name", kSmartHomeSofaName},
                              {"id", kSmartHomeSofaId},
                              {"UID", kSmartHomeSofaId},
                              {"vendorCode", "DF-" + std::to_string(kSmartHomeSofaId)},
                              {"description", "Диван, на который садится фигура: выберите её и укажите диван"},
                              {"factory", kCompanyName},
                              {"size",
                               {{"width", kSmartHomeSofaSize[0]},
                                {"height", kSmartHomeSofaSize[1]},
                                {"length", kSmartHomeSofaSize[2]}}},
                              {"price", kSmartHomeSofaPrice},
                              {"currency", "руб."},
                              {"type", 0},
                              {"tag", "Sofa"},
                              {"modelPath", folder},
                              {"linkModelName", model},
                              {"iconFolder", kModelFolder}});
    sheet.push_back(kSmartHomeSofaName);
    sheet.push_back(std::to_string(kSmartHomeSofaPrice));
  }
  // The appliances a device drives, listed after the sofa: each model carries its activator, so a
  // placed piece offers the devices that can drive it in its side panel's smart-home section.
  for (const SmartAppliance& appliance : kSmartAppliances) {
    // The same form as DeviceModelName gives, spelled out because that function takes a
    // SmartDevice.
    const std::string model = "df-smart-" + std::to_string(appliance.id);
    Model shape = DeviceShape(appliance.colour);
    FitToSize(shape, appliance.size, nullptr);
    GlbExtras extras;
    // The record is JSON text already and goes in without the dump() that the figure's records
    // need.
    extras.components = {{appliance.activator, appliance.record}};
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {}, {}, extras);
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(SmartHash(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
    files[res + "/Textures/Icons/" + kModelFolder + "/" + appliance.name + "_icon.png"] = DeviceIcon(appliance.colour, 1);
    // The layer is the same for all appliances, floor or wall, where the devices get theirs from
    // PlacementOf.
    furnitures.push_back(Json{{"name", appliance.name},
                              {"id", appliance.id},
                              {"UID", appliance.id},
                              {"vendorCode", "DF-" + std::to_string(appliance.id)},
                              {"description", appliance.description},
                              {"factory", kCompanyName},
                              {"size", {{"width", appliance.size[0]}, {"height", appliance.size[1]}, {"length", appliance.size[2]}}},
                              {"price", appliance.price},
                              {"currency", "руб."},
                              {"type", 0},
                              {"layer", static_cast<int>(DuduverudIzeriv::FurniturePlacementLayer::FloorWall)},
                              {"tag", appliance.tag},
                              {"modelPath", folder},
                              {"linkModelName", model},
                              {"iconFolder", kModelFolder}});
    sheet.push_back(appliance.name);
    sheet.push_back(std::to_string(appliance.price));
  }
  // Catalogue 7 gets subcatalogue 701, so catalogues with different ids do not share a
  // subcatalogue id.
  const int subId = catalogId * 100 + 1;
  // Comes after the loops because the list of furniture is copied into the JSON here; a piece
  // added later would be missing from the file.
  files[res + "/CatalogsJson/" + kSmartHomeCatalogFile] =
      Json{{"catalogs", Json::array({Json{{"name", kSmartHomeCatalog},
                                          {"id", catalogId},
                                          {"factory", kCompanyName},
                                          {"subCatatlogs", Json::array({Json{{"name", kSmartHomeSubcatalog},
                                                                             {"id", subId},
                                                                             {"furnitures", furnitures}}})}}})}}
          .dump(1) +
      "\n";
  files[res + "/Textures/Icons/CatalogsIcons/" + kSmartHomeCatalog + "_icon.png"] = DeviceIcon({70, 150, 230}, 3);
  files[res + "/Textures/Icons/CatalogsIcons/" + kSmartHomeSubcatalog + "_icon.png"] = DeviceIcon({250, 210, 90}, 2);
  files[res + "/CatalogsJson/" + kSmartHomeSensorsFile] = SmartHomeSensorsCatalog();
  // This record and the returned one share name and id but lead to different files: this one to
  // the furniture, the returned one to the sensor models. The returned one is not stored here, so
  // the caller has to place it.
  mainCatalogs.push_back(
      Json{{"name", kSmartHomeCatalog}, {"id", catalogId}, {"path", kSmartHomeCatalogFile}, {"factory", kCompanyName}});
  return Json{{"name", kSmartHomeCatalog}, {"id", catalogId}, {"path", kSmartHomeSensorsFile}};
}

}  // namespace demo_factory
