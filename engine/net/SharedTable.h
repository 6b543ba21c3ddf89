#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/Value.h"

namespace engine::net {

// A property table as one client sees it: the values the relay confirmed, with the client's
// own writes laid over them until the relay echoes them. Every peer receives all writes in
// the relay's order, so once the echoes are in, every copy holds the relay's values.
class SharedTable {
 public:
  const PropertyTable& Values() const { return view_; }

  // Our write, visible at once; Release(keys) when its echo or refusal arrives.
  void WriteLocal(const PropertyTable& values);
  // Values the relay stored (anyone's write, ours included).
  void Apply(const PropertyTable& values);
  void Release(const std::vector<std::string>& keys);
  void Reset(const PropertyTable& confirmed);

 private:
  void Refresh(const std::string& key);

  PropertyTable confirmed_, overlay_, view_;
  std::map<std::string, int> pending_;
};

}  // namespace engine::net
