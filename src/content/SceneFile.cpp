/*
 * Turns JSON descriptions into live objects of the world. buildObjects passes a list to buildList,
 * which numbers repeated entries and hands each one to buildObject; that creates the object or
 * instantiates its prefab, parents it and sets its fields, then goes back into buildList for the
 * children and attaches the named components last. expandRepeats is a separate pass that touches
 * only the data: it writes the numbered copies into the list, so a later build finds no repeats
 * there. No state is kept between calls.
 */
#include "content/SceneFile.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace content {
namespace {

using nlohmann::json;

void complain(const std::string& what) {
    engine::logLine("scene data: " + what);
}

// Callers pass a null value for a missing key, so absent and wrongly typed settings both end up as
// the fallback.
float number(const json& j, float fallback) {
    return j.is_number() ? j.get<float>() : fallback;
}

// Two numbers leave z at 0, so [0.5, 4.9] gives (0.5, 4.9, 0). Any other length, a non-number
// inside or a null for a missing key gives none.
std::optional<engine::Vec3> vec3(const json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        return std::nullopt;
    for (const auto& v : j) {
        if (!v.is_number())
            return std::nullopt;
    }
    return engine::Vec3{j[0].get<float>(), j[1].get<float>(),
                        j.size() == 3 ? j[2].get<float>() : 0};
}

// Text channels are scaled from 0-255 down to 0-1, while list channels are taken as written,
// neither scaled nor clamped. Alpha is 1 when it is left out.
std::optional<engine::Color> color(const json& j) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return std::nullopt;
        // Reads the two hex digits at an offset: for "#ff8000", byte(1) is 255/255 = 1, byte(3) is
        // 128/255, about 0.5, and byte(5) is 0.
        auto byte = [&s](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Has to pass before byte() runs, because std::stoi throws on text that does not start
        // with a digit of its base. The search starts at 1 to step over the '#'.
        if (s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            return std::nullopt;
        return engine::Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j) {
            if (!v.is_number())
                return std::nullopt;
        }
        return engine::Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                             j.size() == 4 ? j[3].get<float>() : 1.0f};
    }
    return std::nullopt;
}

/// Puts the copy's number into every "{i}" (from 0) and "{n}" (from 1) of a text.
std::string numbered(std::string text, int i) {
    for (const auto& [mark, value] :
         {std::pair{std::string("{i}"), i}, std::pair{std::string("{n}"), i + 1}}) {
        // Searching again from the start still ends: each pass removes a mark, and the digits put
        // in cannot form a new one. With i = 2, "go_{i}_{n}" becomes "go_2_3".
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), std::to_string(value));
        }
    }
    return text;
}

// Rebuilds the whole tree with its strings numbered; object keys, numbers and switches stay as
// they are. It goes down into the children too, so where repeats are nested the outer number fills
// every mark before the inner repeat is looked at.
json numberedCopy(const json& j, int i) {
    if (j.is_string())
        return numbered(j.get<std::string>(), i);
    if (j.is_array()) {
        json out = json::array();
        for (const auto& v : j)
            out.push_back(numberedCopy(v, i));
        return out;
    }
    if (j.is_object()) {
        json out = json::object();
        for (const auto& [k, v] : j.items())
            out[k] = numberedCopy(v, i);
        return out;
    }
    return j;
}

// Starts from a fresh TextMesh and replaces the object's whole text, so a setting left out returns
// to the default instead of keeping what a prefab had. An align other than "left" or "right" means
// center. Text of the wrong type is logged and the object's text stays untouched.
void applyText(engine::GameObject& o, const json& t) {
    engine::TextMesh mesh;
    if (t.is_string()) {
        mesh.text = t.get<std::string>();
    } else if (t.is_object()) {
        mesh.text = t.value("value", "");
        mesh.height = number(t.value("height", json()), mesh.height);
        if (auto c = color(t.value("color", json())))
            mesh.color = *c;
        const std::string align = t.value("align", "center");
        mesh.align = align == "left" ? engine::TextAlign::Left
                                     : (align == "right" ? engine::TextAlign::Right
                                                         : engine::TextAlign::Center);
        mesh.bold = t.value("bold", false);
    } else {
        complain("the text of '" + o.name() + "' must be a string or an object");
        return;
    }
    o.textMesh() = mesh;
}

// Touches only what the entry names, which lets an object made from a prefab keep the rest of its
// prefab's settings. A tag, sprite or tint of the wrong form is passed over silently; a bad
// position is logged.
void applyFields(engine::GameObject& o, const json& d) {
    if (d.contains("tag") && d["tag"].is_string())
        o.setTag(d["tag"].get<std::string>());
    if (d.contains("sprite") && d["sprite"].is_string())
        o.setSprite(d["sprite"].get<std::string>());
    if (d.contains("tint")) {
        if (auto c = color(d["tint"]))
            o.setTint(*c);
    }
    if (d.contains("text"))
        applyText(o, d["text"]);
    if (d.contains("position")) {
        if (auto p = vec3(d["position"])) {
            o.setPosition(*p);
        } else {
            complain("the position of '" + o.name() + "' must be [x, y] or [x, y, z]");
        }
    }
    if (d.contains("scale")) {
        if (d["scale"].is_number()) {
            o.setScale(d["scale"].get<float>());
        } else if (auto s = vec3(d["scale"])) {
            o.setScale(*s);
        }
    }
    if (d.contains("rotation"))
        o.transform().rotationDeg = number(d["rotation"], 0);
    if (d.contains("active"))
        o.setActive(d.value("active", true));
    if (d.contains("renderer"))
        o.setRendererEnabled(d.value("renderer", true));
    if (d.contains("collider"))
        o.setColliderEnabled(d.value("collider", true));
    if (d.contains("animation") && d["animation"].is_object()) {
        const json& a = d["animation"];
        engine::SpriteAnimation anim;
        // Entries that are not strings are dropped, so the animation may have fewer frames than
        // the list.
        for (const auto& f : a.value("frames", json::array())) {
            if (f.is_string())
                anim.frames.push_back(f.get<std::string>());
        }
        anim.framesPerSecond = number(a.value("fps", json()), anim.framesPerSecond);
        anim.loop = a.value("loop", true);
        o.setSpriteAnimation(anim);
    }
    if (d.contains("camera") && d["camera"].is_object()) {
        // Starts from the default camera, so giving only one of the two numbers leaves the other
        // at its default.
        engine::Camera cam;
        cam.halfHeight = number(d["camera"].value("halfHeight", json()), cam.halfHeight);
        cam.aspect = number(d["camera"].value("aspect", json()), cam.aspect);
        o.camera() = cam;
    }
    if (d.contains("button") && d["button"].is_object()) {
        const json& b = d["button"];
        o.button() = engine::ButtonBinding{b.value("target", ""), b.value("handler", ""),
                                           b.value("argument", "")};
    }
    // A button that its screen finds by its name or tag, with no binding of its own.
    if (d.value("lightsUp", false))
        o.setLightsUp(true);
}

// Calls buildObject and is called by it for children, so nesting goes as deep as the data. A null
// parent means the top level.
void buildList(engine::World& world, const json& objects,
               const engine::ComponentRegistry& components, engine::GameObject* parent) {
    if (!objects.is_array()) {
        complain("\"objects\" and \"children\" must be lists");
        return;
    }
    for (const json& d : objects) {
        // A repeated object: copies numbered from 0, each moved on by the step.
        if (d.is_object() && d.contains("repeat") && d["repeat"].is_object()) {
            // A missing count is 0 and builds nothing. The loop below also stops at 100, so copies
            // run from 0 to 99 at most and a larger count is cut without a log line.
            const int count = d["repeat"].value("count", 0);
            // With a missing or malformed step the copies all stand in the same place.
            const engine::Vec3 step =
                vec3(d["repeat"].value("step", json())).value_or(engine::Vec3{});
            for (int i = 0; i < count && i < 100; ++i) {
                json copy = numberedCopy(d, i);
                copy.erase("repeat");
                if (engine::GameObject* o = buildObject(world, copy, components, parent)) {
                    // The offset goes on after the build, so it adds to whatever position the
                    // object ended up with, its prefab's included. From x = 1 with a step of 0.3,
                    // copy 2 stands at 1.6.
                    o->setPosition(o->position() + step * static_cast<float>(i));
                }
            }
            continue;
        }
        buildObject(world, d, components, parent);
    }
}

}  // namespace

engine::GameObject* buildObject(engine::World& world, const json& d,
                                const engine::ComponentRegistry& components,
                                engine::GameObject* parent) {
    if (!d.is_object() || !d.contains("name") || !d["name"].is_string()) {
        // Only the first 60 characters of the entry are logged, enough to find it without printing
        // all its children.
        complain("every object needs a \"name\"; skipping " + d.dump().substr(0, 60));
        return nullptr;
    }
    engine::GameObject* made = nullptr;
    if (const auto prefab = d.find("prefab"); prefab != d.end() && prefab->is_string()) {
        // A prefab placed in the scene: built as the resource is, under the scene's name.
        made = world.instantiate(prefab->get<std::string>());
        // Without its prefab the entry is dropped whole, its children and components with it.
        if (made == nullptr)
            return nullptr;
        made->setName(d["name"].get<std::string>());
    } else {
        made = &world.createObject(d["name"].get<std::string>());
    }
    engine::GameObject& o = *made;
    if (parent != nullptr)
        o.setParent(parent);
    // Comes after the prefab is built, so the entry's settings win over the prefab's. Components
    // wait until the fields and children are in place.
    applyFields(o, d);
    if (d.contains("children"))
        buildList(world, d["children"], components, &o);
    if (const auto list = d.find("components"); list != d.end() && list->is_array()) {
        for (const auto& c : *list) {
            if (c.is_string())
                components.attach(c.get<std::string>(), o);
        }
    }
    return &o;
}

// Takes the list itself; anything but an array is logged and builds nothing.
void buildObjects(engine::World& world, const json& objects,
                  const engine::ComponentRegistry& components) {
    buildList(world, objects, components, nullptr);
}

void expandRepeats(json& objects) {
    if (!objects.is_array())
        return;
    json expanded = json::array();
    for (json& d : objects) {
        if (!d.is_object() || !d.contains("repeat") || !d["repeat"].is_object()) {
            // An entry that does not repeat may still hold repeats among its children.
            if (d.is_object() && d.contains("children"))
                expandRepeats(d["children"]);
            expanded.push_back(std::move(d));
            continue;
        }
        // The copies as the build would number and place them, made once.
        const int count = d["repeat"].value("count", 0);
        const engine::Vec3 step = vec3(d["repeat"].value("step", json())).value_or(engine::Vec3{});
        const bool placed = d.contains("position");
        // Three cases: no position counts from the origin, a good one is the base, and a malformed
        // one gives none, so the copies keep it as written and the build logs it.
        const std::optional<engine::Vec3> base =
            placed ? vec3(d["position"]) : std::optional<engine::Vec3>(engine::Vec3{});
        for (int i = 0; i < count && i < 100; ++i) {
            json copy = numberedCopy(d, i);
            // Without this the build would repeat each copy again.
            copy.erase("repeat");
            if (base) {
                // Position [1, 2] with step [0.5, 0] puts copy 3 at [2.5, 2, 0].
                const engine::Vec3 at = *base + step * static_cast<float>(i);
                copy["position"] = json::array({at.x, at.y, at.z});
            }
            // Repeats inside come after the copy's own numbering, as when building.
            if (copy.contains("children"))
                expandRepeats(copy["children"]);
            expanded.push_back(std::move(copy));
        }
    }
    // Entries were moved out along the way, so the old list is only fit to be replaced.
    objects = std::move(expanded);
}

}  // namespace content
