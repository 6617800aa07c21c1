#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Wordloom::Scripts::Generators {

class IGenerator {
 public:
  virtual ~IGenerator() = default;
  virtual std::u16string Generate() = 0;
};

class IGeneratorBuilder {
 public:
  virtual ~IGeneratorBuilder() = default;
  // Teaches every example in order.
  virtual void Teach(std::span<const std::u16string> examples) = 0;
  virtual void Teach(std::u16string_view example) = 0;
  // A snapshot: teaching the builder further does not change a generator made earlier.
  virtual std::unique_ptr<IGenerator> ToGenerator() = 0;
};

}  // namespace Wordloom::Scripts::Generators
