#pragma once

namespace app {

// Turns the real time between rendered frames into whole game steps of 1/60 s, so the ride
// counts the same steps per second at any display rate.
class FixedStep {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    // More than this many steps in one frame would be a burst after a stall; the rest of the
    // stalled time is not played.
    static constexpr int kMaxStepsPerFrame = 8;

    // The frame rendered at `now` (seconds on the host's clock): how many steps it performs.
    // The first frame, and the first after restart(), counts as `first_frame` seconds long.
    int frame_at(double now);
    void set_first_frame(double seconds) { first_frame_ = seconds; }
    // A host whose clock and sleeps are coarse may show a frame a little before a step is due;
    // that step is taken then and the time borrowed is paid back, so none is lost or gained.
    void set_early_allowance(double seconds) { early_ = seconds; }
    // Real time is not played until the next frame (a hidden window coming back).
    void restart() { started_ = false; }

    // Where on the host's clock step `index` (from 0) of the steps due this frame ends, so an
    // input reaches the step that covers the moment it happened.
    double step_end(int index) const;
    // Host time until the next step falls due.
    double until_next_step() const { return kStep - owed_; }

  private:
    double first_frame_ = kStep;
    double early_ = 1e-9;  // sums of frame times drift by rounding
    bool started_ = false;
    double last_ = 0;
    double owed_ = 0;  // real time not yet turned into steps (below 0: borrowed)
    int due_ = 0;
};

}  // namespace app
