/*
 * Draws one Irish forename from a seeded random source and prints it in UTF-8.
 */
#include <iostream>
#include <memory>

#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

int main() {
  using namespace Wordloom::Scripts;
  ModernNameGenerators::SimplePersonNameGenerator forenames;
  auto random = std::make_shared<Random>(7);
  const std::u16string name =
      NameFormatter::ToTitleCase(forenames.Generate(random, nullptr, u"Irish"));
  // An empty name ends the program with a failing exit status.
  if (name.empty()) return 1;
  std::cout << ToUtf8(name) << "\n";
  return 0;
}
