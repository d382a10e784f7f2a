#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

// Uniform random numbers. Integer ranges exclude the upper bound (0 to 1 always gives 0); float
// ranges include both bounds. Tests may script the values that come out.
class Random {
  public:
    Random();  // seeded from entropy
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    int range(int lo, int hi);
    float range(float lo, float hi);

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // The next draws return these values, in order, clamped into the range asked for.
    void script(std::vector<double> values);
    // The next draws fall at these places of the range asked for, in order: 0 is its lowest
    // value and just under 1 its highest (an integer range lo to hi gives lo + floor(place ×
    // (hi − lo))). Nothing is clamped, so a test learns which range the code asked for.
    void script_places(std::vector<double> places);
    bool scripted() const { return !script_.empty(); }

  private:
    struct Scripted {
        double value;
        bool place;
    };
    std::mt19937_64 engine_;
    std::deque<Scripted> script_;
};

}  // namespace engine
