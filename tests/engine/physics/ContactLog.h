#pragma once
// Test component that writes every contact hook it receives as "enter <name>", "exit <name>" or
// "trigger <name>", and can run an action from a hook.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class ContactLog : public Component {
 public:
  std::vector<std::string> entries;
  std::function<void(GameObject& other)> onContact;

  void OnCollisionEnter2D(Collision2D& c) override { Note("enter", c.gameObject()); }
  void OnCollisionExit2D(Collision2D& c) override { Note("exit", c.gameObject()); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger", other.gameObject()); }

 private:
  void Note(const char* kind, GameObject& other) {
    entries.push_back(std::string(kind) + " " + other.name());
    if (onContact) onContact(other);
  }
};

}  // namespace engine
