/*
 * Each of the five captions doubles as the argument of one GenerateName operation; the buttons
 * fill a single wide row, or narrow rows of three and two.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/animal_generator.h"

namespace content::demo {

void BuildAnimalsScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Animals", "Animal names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::AnimalGenerator>();

  Heading(e, canvas, "A name of each kind");
  ButtonGrid(e, canvas, 5, 3, screen, "GenerateName",
             ArgumentButtons({"Animal", "Fish", "Snake", "Bird", "Dinosaurus"}));

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
