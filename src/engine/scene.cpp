/*
 * Owns the game objects in reusable slots and names them by slot index and generation, so a handle
 * to a removed object resolves to nothing. Objects own their components, while a flat list of
 * component pointers in registration order drives the start, frame, routine, hit test and drawing
 * passes. A step runs in a fixed order: clock, starts, tap, frame steps, routines, tweens,
 * removals. Removing an object only queues it until the end of the step, so the pointers a running
 * pass holds stay valid. Batches delay creation steps in a similar way, until everything in them
 * has been built.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/modal.h"
#include "engine/random.h"
#include "engine/tappable.h"
#include "engine/tween.h"

namespace engine {

GameObject* ObjectHandle::get() const {
    return scene_ != nullptr ? scene_->resolve(id_) : nullptr;
}

// Looks the component up afresh by its serial. Serials count up within a scene, so a link to a
// removed component cannot land on a newer one in the same object. A component marked removed
// counts as gone even while its memory is still there.
Component* ObjectHandle::component_by_serial(std::uint64_t serial) const {
    GameObject* owner = get();
    if (owner == nullptr) {
        return nullptr;
    }
    for (const auto& component : owner->components()) {
        if (component->serial() == serial && !component->removed()) {
            return component.get();
        }
    }
    return nullptr;
}

void ObjectHandle::note_empty_use() const {
#ifndef NDEBUG
    // The flag keeps a link that is used every frame from filling the log. A handle without a
    // scene has no log to write to and stays silent.
    if (!reported_ && scene_ != nullptr) {
        reported_ = true;
        scene_->log().info("call through a link to a removed object ignored");
    }
#endif
}

Scene::Scene(std::string name, Services services)
    : name_(std::move(name)), services_(services), tweens_(std::make_unique<TweenEngine>(*this)) {}

Scene::~Scene() {
    // Components may reach for other objects while they wind down, so everything stays
    // resolvable until every component has been told.
    for (Component* component : components_) {
        if (!component->removed_) {
            // Marked before on_destroy, so the component already counts as removed to whatever
            // that call looks up.
            component->removed_ = true;
            component->stop_all_routines();
            component->on_destroy();
        }
    }
    tweens_.reset();
    // The raw pointers go before slots_, which frees the components behind them.
    components_.clear();
    slots_.clear();
}

Log& Scene::log() const {
    return *services_.log;
}
Random& Scene::random() const {
    return *services_.random;
}

ObjectHandle Scene::create(std::string name, ObjectHandle parent) {
    std::uint32_t index = 0;
    // The slot freed last is used first. Its generation was raised when it was freed, so the new
    // id differs from those of its earlier occupants.
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    const ObjectId id{index, slot.generation};
    slot.object = std::make_unique<GameObject>(*this, id, next_object_serial_++, std::move(name));
    ++live_count_;
    GameObject& object = *slot.object;
    index_add(by_name_, object.name(), object);
    if (parent) {
        object.set_parent(parent, false);
    }
    return object.handle();
}

ObjectHandle Scene::instantiate(std::string_view template_name, const Placement& placement) {
    const TemplateBuilder* build =
        services_.templates != nullptr ? services_.templates->find(template_name) : nullptr;
    if (build == nullptr) {
        log().warning("no template named " + std::string(template_name));
        return {};
    }
    // Creation steps wait until the copy is built, placed and given its parent, so on_create sees
    // its final place. Inside an outer batch they wait for that one to close.
    Batch batch(*this);
    ObjectHandle made = create(std::string(template_name));
    GameObject& root = *made.get();
    root.template_name_ = std::string(template_name);
    (*build)(root);
    // The position goes in before the parent, so that keep_world_position refers to the place
    // asked for here and not to the template's own.
    if (placement.position) {
        root.set_local_position(*placement.position);
    }
    if (placement.parent) {
        root.set_parent(placement.parent, placement.keep_world_position);
    }
    return made;
}

GameObject* Scene::resolve(ObjectId id) const {
    // Generation 0 means no object. Otherwise the id must match the slot's present generation: an
    // id with index 3 and generation 1 gives null once slot 3 has moved on to generation 2. A free
    // slot holds no object and gives null too.
    if (id.generation == 0 || id.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

ObjectHandle Scene::find(std::string_view name) const {
    auto found = by_name_.find(name);
    if (found == by_name_.end() || found->second.empty()) {
        return {};
    }
    // The front is the oldest object of that name. One whose removal is queued is still found
    // until the queue is applied.
    return ObjectHandle(this, found->second.front());
}

ObjectHandle Scene::find_expected(std::string_view name) const {
    ObjectHandle found = find(name);
    // emplace succeeds only for a name not yet reported, so a lookup repeated every frame warns
    // once per name and scene.
    if (!found && missing_reported_.emplace(name).second) {
        log().warning("scene '" + name_ + "' has no object named '" + std::string(name) +
                      "'; what needs it does without");
    }
    return found;
}

ObjectHandle Scene::find_with_tag(std::string_view tag) const {
    auto found = by_tag_.find(tag);
    if (found == by_tag_.end() || found->second.empty()) {
        return {};
    }
    return ObjectHandle(this, found->second.front());
}

std::vector<ObjectHandle> Scene::find_all_with_tag(std::string_view tag) const {
    // The result is a separate list, so the caller may remove or retag objects while walking it
    // without disturbing the index.
    std::vector<ObjectHandle> all;
    if (auto found = by_tag_.find(tag); found != by_tag_.end()) {
        for (ObjectId id : found->second) {
            all.emplace_back(this, id);
        }
    }
    return all;
}

std::size_t Scene::count_with_tag(std::string_view tag) const {
    auto found = by_tag_.find(tag);
    return found == by_tag_.end() ? 0 : found->second.size();
}

void Scene::remove(ObjectHandle handle) {
    GameObject* object = handle.get();
    if (object == nullptr || object->removal_pending_) {
        return;
    }
    // The flag turns repeated calls into no-ops. Children are gathered only when the queue is
    // applied, so one attached after this call goes too, and one moved elsewhere in time stays.
    object->removal_pending_ = true;
    removals_.push_back(object->id());
}

void Scene::remove_first_with_tag(std::string_view tag) {
    remove(find_with_tag(tag));
}

void Scene::remove_all_with_tag(std::string_view tag) {
    for (ObjectHandle handle : find_all_with_tag(tag)) {
        remove(handle);
    }
}

std::vector<ObjectHandle> Scene::objects() const {
    std::vector<const GameObject*> live;
    live.reserve(live_count_);
    for (const Slot& slot : slots_) {
        if (slot.object) {
            live.push_back(slot.object.get());
        }
    }
    // Slots are reused, so their order is not the order of creation. With a, b and c in slots 0 to
    // 2, removing b and creating d puts d in slot 1: the slots read a, d, c and the sort gives a,
    // c, d.
    std::sort(live.begin(), live.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
    std::vector<ObjectHandle> handles;
    handles.reserve(live.size());
    for (const GameObject* object : live) {
        handles.push_back(object->handle());
    }
    return handles;
}

void Scene::index_add(Index& index, const std::string& key, const GameObject& object) {
    // An old object can gain a key late: with carriers of serial 2 and 9 present, serial 5 is
    // inserted between them. The search resolves the ids it compares without a null check, so an
    // id must leave the index before its slot is emptied, as destroy_object does.
    auto& ids = index[key];
    // Kept in creation order so that the front is the oldest carrier.
    auto at = std::upper_bound(
        ids.begin(), ids.end(), object.serial(),
        [this](std::uint64_t serial, ObjectId id) { return serial < resolve(id)->serial(); });
    ids.insert(at, object.id());
}

void Scene::index_remove(Index& index, const std::string& key, ObjectId id) {
    auto found = index.find(key);
    if (found == index.end()) {
        return;
    }
    std::erase(found->second, id);
    // Dropping empty lists keeps the index from growing with every key ever used.
    if (found->second.empty()) {
        index.erase(found);
    }
}

void Scene::register_component(Component& component) {
    component.serial_ = next_component_serial_++;
    components_.push_back(&component);
    // Switches are applied before on_create, so creation already works with the overridden values.
    // A field that does not fit is only warned about.
    if (services_.overrides != nullptr && !services_.overrides->empty()) {
        const auto misfits = services_.overrides->apply(
            component.type_name(), [&](FieldVisitor& fields) { component.visit_fields(fields); });
        for (const auto& field : misfits) {
            log().warning("switch " + std::string(component.type_name()) + "." + field +
                          " does not fit that component");
        }
    }
    if (batch_depth_ > 0) {
        awaiting_creation_.push_back(&component);
    } else {
        // Outside a batch on_create runs before this call returns, so it cannot see anything the
        // caller sets up afterwards.
        component.created_ = true;
        component.on_create();
    }
}

void Scene::survey_and_retire(const std::function<void(Component&)>& visit) {
    // The loop walks components_ itself, so `visit` must not add components to this scene.
    for (Component* component : components_) {
        if (!component->removed_) {
            visit(*component);
            component->removed_ = true;
            component->stop_all_routines();
        }
    }
}

void Scene::close_batch() {
    // Inner batches only lower the depth; the outermost one runs the creation steps.
    if (--batch_depth_ > 0) {
        return;
    }
    // A creation step may copy further templates; those queue behind and run in this loop too.
    for (std::size_t i = 0; i < awaiting_creation_.size(); ++i) {
        // Fetched by index each round, since on_create may lengthen the list and move its storage.
        Component* component = awaiting_creation_[i];
        if (!component->removed_ && !component->created_) {
            component->created_ = true;
            // Keeps the depth above zero during the call. A batch opened inside on_create goes
            // from 1 to 2 and back to 1, so it returns early instead of starting this loop a
            // second time from within.
            ++batch_depth_;
            component->on_create();
            --batch_depth_;
        }
    }
    awaiting_creation_.clear();
}

void Scene::step(float dt) {
    // A long stall counts as kMaxFrameTime at most and a negative dt as 0, so scene time never
    // runs backwards.
    frame_time_ = std::clamp(dt, 0.0f, kMaxFrameTime);
    clock_.now += frame_time_;
    // Raised before any component runs: a routine that first waits during frame 7 records 7, and
    // ready() refuses it until frame 8.
    ++clock_.frame;

    // Components that exist now and have not started, start now; later arrivals next frame.
    const std::size_t existing = components_.size();
    // Walked by index up to a fixed count, because on_start may add components and move the
    // storage. The list is not shortened before apply_removals, so the count stays valid.
    // Components that are disabled or inactive are passed over and start in the first step that
    // finds them ready.
    for (std::size_t i = 0; i < existing; ++i) {
        Component* component = components_[i];
        if (!component->started_ && !component->removed_ && component->created_ &&
            component->enabled_ && component->object().active()) {
            component->started_ = true;
            component->on_start();
        }
    }

    // Comes after the starts, so handlers meet started components, and before the frame steps, so
    // those see what the tap changed in the same frame.
    dispatch_tap();

    for (std::size_t i = 0; i < existing; ++i) {
        Component* component = components_[i];
        // A queued removal stops the frame steps of the object named in remove(); its children get
        // the flag only when removals are applied.
        if (component->started_ && !component->removed_ && component->enabled_ &&
            !component->object().removal_pending_ && component->object().active()) {
            component->on_frame(frame_time_);
        }
    }

    // The size is read anew each round, so components added during this step are included. Neither
    // enabled nor active is asked here, unlike in the passes above.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (!component->removed_ && !component->routines_.empty()) {
            component->resume_routines();
        }
    }

    tweens_->advance(frame_time_);
    // Comes last, when none of the passes above is still walking the components.
    apply_removals();
}

void Scene::focus_changed(bool focused) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Components that are disabled or not yet started are told as well.
        if (!components_[i]->removed_) {
            components_[i]->on_focus(focused);
        }
    }
}

void Scene::dispatch_tap() {
    if (!pointer_.pressed) {
        return;
    }
    const Vec2 world = camera_.screen_to_world(pointer_.position);
    GameObject* target = hit_test(world).get();
    if (target == nullptr) {
        // Nothing tappable was hit. With a modal open, hit_test looks only inside it, so a press
        // on a part of the popup that no Tappable covers also ends up here.
        if (const GameObject* modal = topmost_modal()) {
            // Copied first: the handler may close the popup that holds it.
            if (auto handler = modal->get_component<Modal>()->on_press_outside) {
                handler();
            }
        }
        return;
    }
    // A target without a click handler still uses up the press; nothing behind it is tried.
    if (auto* tappable = target->get_component<Tappable>(); tappable && tappable->on_click) {
        // Copy first: the handler may remove the object that holds it.
        auto handler = tappable->on_click;
        handler();
    }
}

bool Scene::visible_in_camera(const GameObject& object) const {
    // Only activity and depth are tested, not the sides of the view, so an object beyond the left
    // or right edge still counts as visible.
    return object.active() && Camera::sees_depth(object.position().z);
}

namespace {

// Drawn later: nearer, or as near and younger.
bool drawn_after(const GameObject& a, const GameObject& b) {
    const float az = a.position().z;
    const float bz = b.position().z;
    return az < bz || (az == bz && a.serial() > b.serial());
}

bool inside(const GameObject& object, const GameObject& root) {
    // The walk begins at the object itself, so a Tappable on the modal's own object counts as
    // inside.
    for (const GameObject* at = &object; at != nullptr; at = at->parent().get()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

const GameObject* Scene::topmost_modal() const {
    const GameObject* top = nullptr;
    for (const Component* component : components_) {
        if (component->removed() || !component->enabled() ||
            dynamic_cast<const Modal*>(component) == nullptr) {
            continue;
        }
        const GameObject& object = component->object();
        if (object.removal_pending() || !visible_in_camera(object)) {
            continue;
        }
        // Modals are ranked by the depth of the object that carries them; the depth of their
        // children plays no part.
        if (top == nullptr || drawn_after(object, *top)) {
            top = &object;
        }
    }
    return top;
}

ObjectHandle Scene::hit_test(Vec2 world) const {
    const GameObject* modal = topmost_modal();
    const GameObject* best = nullptr;
    float best_z = 0;
    for (const Component* component : components_) {
        const auto* tappable = dynamic_cast<const Tappable*>(component);
        if (tappable == nullptr || tappable->removed() || !tappable->enabled()) {
            continue;
        }
        const GameObject& object = tappable->object();
        if (object.removal_pending() || !visible_in_camera(object) || !tappable->contains(world)) {
            continue;
        }
        // While a modal is visible, only its own subtree can be hit, even if something else lies
        // nearer.
        if (modal != nullptr && !inside(object, *modal)) {
            continue;
        }

        // For example, z 1 beats z 2; with both at 1, serial 12 beats serial 7.
        const float z = object.position().z;
        // Drawn last wins: nearer, or as near and younger.
        if (best == nullptr || z < best_z || (z == best_z && object.serial() > best->serial())) {
            best = &object;
            best_z = z;
        }
    }
    return best != nullptr ? best->handle() : ObjectHandle{};
}

std::vector<DrawItem> Scene::draw_list() const {
    struct Entry {
        DrawItem item;
        std::uint64_t order;
    };
    std::vector<Entry> entries;
    for (const Component* component : components_) {
        if (component->removed() || !component->enabled()) {
            continue;
        }
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(component);
        const auto* text = sprite == nullptr ? dynamic_cast<const TextLabel*>(component) : nullptr;
        if (sprite == nullptr && text == nullptr) {
            continue;
        }
        const GameObject& object = component->object();
        if (!visible_in_camera(object)) {
            continue;
        }
        DrawItem item;
        item.position = object.position();
        const Vec3 scale = object.world_scale();
        item.scale = {scale.x, scale.y};
        item.rotation = object.rotation();
        item.alpha = object.world_alpha();
        item.object = object.id();
        if (sprite != nullptr) {
            if (sprite->sprite.empty()) {
                continue;
            }
            item.kind = DrawItem::Kind::sprite;
            item.picture = sprite->sprite;
            item.tint = sprite->tint;
        } else {
            if (text->text.empty()) {
                continue;
            }
            item.kind = DrawItem::Kind::text;
            item.picture = text->text;
            item.tint = text->color;
            item.text_height = text->height;
            item.max_width = text->max_width;
            // A label that names no language takes the scene's.
            item.language = text->language.empty() ? text_language_ : text->language;
            item.align = text->align;
        }
        if (item.alpha <= 0 || item.tint.a <= 0) {
            continue;
        }
        entries.push_back({std::move(item), component->serial()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Farther items come first, so nearer ones are drawn over them. At equal depth the
        // component registered first is drawn first: (z 2, serial 9), (z 5, serial 4), (z 2,
        // serial 3) come out as serials 4, 3, 9.
        if (a.item.position.z != b.item.position.z) {
            return a.item.position.z > b.item.position.z;
        }
        return a.order < b.order;
    });
    std::vector<DrawItem> items;
    items.reserve(entries.size());
    for (auto& entry : entries) {
        items.push_back(std::move(entry.item));
    }
    return items;
}

void Scene::collect_subtree(ObjectId id, std::vector<ObjectId>& out) const {
    const GameObject* object = resolve(id);
    if (object == nullptr) {
        return;
    }
    // Parents precede their children, so a parent is told of its removal first. An id can land in
    // the list twice, queued itself and found below a queued ancestor; apply_removals ignores the
    // second one, as its components are already marked and its id no longer resolves.
    out.push_back(id);
    for (ObjectId child : object->children_) {
        collect_subtree(child, out);
    }
}

void Scene::apply_removals() {
    // A removal may trigger further removals (an on_destroy removing a partner); loop until calm.
    while (!removals_.empty()) {
        std::vector<ObjectId> batch;
        // Emptying the queue first lets removals asked for in on_destroy gather for the next
        // round, instead of changing the list being walked.
        batch.swap(removals_);
        std::vector<ObjectId> doomed;
        for (ObjectId id : batch) {
            collect_subtree(id, doomed);
        }
        // All doomed components are told before any object is destroyed, so an on_destroy can
        // still reach others dying in the same round. The flag set here on children makes a later
        // remove() on them a no-op.
        for (ObjectId id : doomed) {
            if (GameObject* object = resolve(id)) {
                object->removal_pending_ = true;
                for (auto& component : object->components_) {
                    if (!component->removed_) {
                        component->removed_ = true;
                        component->stop_all_routines();
                        component->on_destroy();
                    }
                }
            }
        }
        // Forget the dying components before their memory goes.
        std::erase_if(components_, [](Component* c) { return c->removed_; });
        for (ObjectId id : doomed) {
            destroy_object(id);
        }
    }
    // Handles components removed on their own from objects that live on.
    if (component_sweep_due_) {
        sweep_components();
    }
}

void Scene::destroy_object(ObjectId id) {
    GameObject* object = resolve(id);
    if (object == nullptr) {
        return;
    }
    // Told while the id still resolves to the object.
    tweens_->object_removed(id);
    if (GameObject* up = resolve(object->parent_)) {
        std::erase(up->children_, id);
    }
    index_remove(by_name_, object->name_, id);
    for (const auto& tag : object->tags_) {
        index_remove(by_tag_, tag, id);
    }
    for (auto& component : object->components_) {
        // A component still waiting for its creation step must leave the queue, or close_batch
        // would follow a pointer to freed memory.
        std::erase(awaiting_creation_, component.get());
    }
    // Children have been collected already; detach so destroying them later finds no parent.
    for (ObjectId child : object->children_) {
        if (GameObject* below = resolve(child)) {
            below->parent_ = {};
        }
    }
    Slot& slot = slots_[id.index];
    // Moved out so that the slot is already released when the destructor runs at the end; a lookup
    // made from there finds nothing under this id.
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    // Makes every handle to the old object stale. If the count wraps to 0 it goes on to 1, since
    // resolve() takes 0 as no object.
    ++slot.generation;
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    free_slots_.push_back(id.index);
    --live_count_;
    dying.reset();
}

void Scene::sweep_components() {
    component_sweep_due_ = false;
    // The plain pointers go first, while the flag they lead to can still be read; the objects then
    // free the components themselves.
    std::erase_if(components_, [](Component* c) { return c->removed_; });
    for (Slot& slot : slots_) {
        if (slot.object) {
            std::erase_if(slot.object->components_,
                          [](const std::unique_ptr<Component>& c) { return c->removed_; });
        }
    }
}

}  // namespace engine
