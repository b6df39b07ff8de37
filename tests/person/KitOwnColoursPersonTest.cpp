// A kit whose colours are its own, as a person recolours it: «Кухня» → «Кухни с выбором цвета», the
// card «Кухня с выбором цвета» dragged onto the free floor's middle, two modules placed in it in the
// kitchen mode and the kitchen kept, the kit clicked; its menu's
// «Материалы» opens the side panel on «Настройки материалов», which lists the kit's materials with
// their «Цвет»; a colour picked in the colour window paints the kit in the view.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// A control of the side panel's material editor, by its name.
const person::UiBox* MaterialEditorControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("DescriptionMenu/Content/CustomMaterialsPanel/") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

const person::UiBox* PickerPart(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("ColorPickerPanel") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

TEST(KitOwnColoursPersonTest, TheRingsMaterialsListTheKitsMaterialsAndAPickedColourPaintsTheKit) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  // The pictures are compared once the start's quality check has set the shadows it keeps.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Кухня", 120s)) << session.Log();
  const int dropX = 800, dropY = 375;
  ASSERT_TRUE(person::PlaceTheColourKit(session, dropX, dropY)) << session.Log();
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "kit-placed.png");

  // A click on the kit: its menu with «Материалы».
  person::UiBoxes boxes = session.Boxes();
  if (!person::RingMenuControl(boxes, "MaterialButton")) {
    session.Click(dropX, dropY);
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return person::RingMenuControl(b, "MaterialButton") != nullptr; },
                                 20s);
  }
  const person::UiBox* materials = person::RingMenuControl(boxes, "MaterialButton");
  ASSERT_NE(materials, nullptr) << "the kit's menu offers «Материалы»\n" << session.Log();
  session.Click(materials->Seen().CenterX(), materials->Seen().CenterY());

  // The side panel on the kit's materials: the list of them and their «Цвет».
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return MaterialEditorControl(b, "Color") != nullptr; },
                               20s);
  session.Screenshot(session.WorkDir() / "kit-materials-tab.png");
  const person::UiBox* color = MaterialEditorControl(boxes, "Color");
  ASSERT_NE(color, nullptr) << "the material editor's «Цвет» in the side panel\n" << session.Log();
  EXPECT_NE(MaterialEditorControl(boxes, "Materials"), nullptr) << "the list of the kit's materials";
  EXPECT_NE(boxes.FindText("Цвет", true), nullptr);
  const int colorX = color->Seen().CenterX(), colorY = color->Seen().CenterY();
  session.Move(colorX, colorY);
  session.WaitFrames(5);
  const person::Image before = session.Screenshot(session.WorkDir() / "kit-before-colour.png");
  ASSERT_FALSE(before.Empty());

  // «Цвет»: the colour window; a strong colour picked in it.
  session.Click(colorX, colorY);
  const person::UiBoxes picker = session.WaitForBoxes([](const person::UiBoxes& b) {
    return PickerPart(b, "Hue") != nullptr && PickerPart(b, "SaturationBrightness") != nullptr;
  }, 10s);
  const person::UiBox* hue = PickerPart(picker, "Hue");
  const person::UiBox* square = PickerPart(picker, "SaturationBrightness");
  ASSERT_TRUE(hue && square) << "the colour window's hue strip and square\n" << session.Log();
  session.Click(hue->Seen().CenterX(), hue->Seen().y + hue->Seen().h * 6 / 10);
  session.WaitFrames(5);
  session.Click(square->Seen().x + square->Seen().w * 9 / 10, square->Seen().y + square->Seen().h / 10);
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "kit-colour-picked.png");
  // The colour window closed by its «Закрыть», so that the view shows the kit alone again.
  const person::UiBoxes chosen = session.Boxes();
  const person::UiBox* close = nullptr;
  for (const person::UiBox* t : chosen.Texts())
    if (t->text == "Закрыть" && t->path.find("ColorPickerPanel") != std::string::npos && !t->Seen().Empty()) close = t;
  ASSERT_NE(close, nullptr) << "the colour window's «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return PickerPart(b, "Hue") == nullptr; }, 10s);
  session.Move(colorX, colorY);

  // The kit in the view's middle takes the colour.
  const int x0 = dropX - 300, y0 = dropY - 200, x1 = dropX + 300, y1 = dropY + 200;
  const auto end = std::chrono::steady_clock::now() + 20s;
  person::Image after = session.Screenshot();
  while (person::ChangedPixels(before, after, x0, y0, x1, y1) < 1000 && std::chrono::steady_clock::now() < end) {
    const long long pictures = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > pictures; }, 2s);
    after = session.Screenshot();
  }
  session.Screenshot(session.WorkDir() / "kit-coloured.png");
  EXPECT_GE(person::ChangedPixels(before, after, x0, y0, x1, y1), 1000) << "the kit painted in the picked colour";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
