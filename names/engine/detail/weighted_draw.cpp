#include "names/engine/detail/weighted_draw.h"

#include <utility>

namespace Wordloom::Scripts::detail {

namespace {

constexpr std::uint64_t kSumLimit = std::uint64_t{1} << 62;
// Up to this many entries (4 KiB of guide) a guide has eight buckets an entry.
constexpr std::size_t kFineLimit = 128;

}  // namespace

std::size_t SubtractionDraw(std::span<const float> weights, double r) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= static_cast<double>(weights[i]);
    if (r <= 0.0) return i;
  }
  return weights.size() - 1;
}

bool GridBounds(std::span<const float> weights, std::span<std::uint64_t> bounds) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const double scaled = static_cast<double>(weights[i]) * 0x1.0p53;
    if (!(scaled >= 0.0 && scaled <= 0x1.0p53)) return false;
    const auto steps = static_cast<std::uint64_t>(scaled);
    if (static_cast<double>(steps) != scaled) return false;
    sum += steps;
    // Normalised weights add up to about one; a table that adds up to far more is left to the
    // subtraction rather than risk the sum wrapping.
    if (sum > kSumLimit) return false;
    bounds[i] = sum;
  }
  if (!bounds.empty()) bounds.back() = kLastBound;
  return true;
}

GuidedBounds::GuidedBounds(std::vector<std::uint64_t> bounds) : m_bounds(std::move(bounds)) {
  // Eight buckets an entry for a short table, so that a draw seldom lands in a bucket that
  // holds a boundary; two for longer ones, whose room would cost more than the searches it
  // saves, since a walk reads this guide once and its chain's guides several times.
  const std::size_t buckets =
      m_bounds.size() <= kFineLimit ? 8 * m_bounds.size() : 2 * m_bounds.size();
  int bits = 1;
  while (bits < 20 && (std::size_t{1} << bits) < buckets) ++bits;
  m_shift = 53 - bits;
  m_guide.resize(std::size_t{1} << bits);
  std::size_t i = 0;
  for (std::size_t bucket = 0; bucket < m_guide.size(); ++bucket) {
    const std::uint64_t low = static_cast<std::uint64_t>(bucket) << m_shift;
    while (i + 1 < m_bounds.size() && m_bounds[i] < low) ++i;
    m_guide[bucket] = static_cast<std::uint32_t>(i);
  }
}

}  // namespace Wordloom::Scripts::detail
