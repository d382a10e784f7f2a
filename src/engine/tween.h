#pragma once

#include "engine/handle.h"

namespace engine {

class Scene;

// Placeholder until the tween engine lands: the scene only needs these two calls.
class TweenEngine {
public:
    explicit TweenEngine(Scene& scene) : scene_(scene) {}
    void advance(float dt) { (void)dt; }
    void object_removed(ObjectId id) { (void)id; }

private:
    Scene& scene_;
};

}  // namespace engine
