// The career's saved values as one table. Each row pairs a field of the player's profile
// with the live value of the running career it stands for, and names the range loading
// holds that field to (stated once, beside the live value's owner). A checkpoint copies
// every row from the live value into the profile, a continued career every row back
// (modes/career_season.cpp), so a new saved value is one row and both ways follow it.
// What is not a plain copy stays beside the walks: the resuming step, the day's clock and
// level score, the shop's shelves, and what StartDay and SetLives do with the copied day,
// row and lives.
#pragma once
#include <span>
#include <type_traits>
#include "game/saved_range.h"

class TPlayerProfile;

// One value in its two places, both of one type (an int, a float or a code): the
// profile's field and the live value. The copies are plain assignments of that type.
class TSavedPair {
 public:
  template <typename T>
  TSavedPair(T& saved, T& live) : saved_(&saved), live_(&live), type_(&kTypeOf<T>) {}

  void Save() const { type_->copy(saved_, live_); }     // the live value into the profile
  void Resume() const { type_->copy(live_, saved_); }   // the profile's field into the live value
  // The live value as a number, and set from one (a whole number for an int or a code).
  double Live() const { return type_->read(live_); }
  void SetLive(double v) const { type_->write(live_, v); }

 private:
  struct Type {
    void (*copy)(void* to, const void* from);
    double (*read)(const void* at);
    void (*write)(void* at, double v);
  };
  template <typename T>
  static constexpr Type kTypeOf = {
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](const void* at) -> double {
        if constexpr (std::is_floating_point_v<T>) return *static_cast<const T*>(at);
        else return static_cast<int>(*static_cast<const T*>(at));
      },
      [](void* at, double v) {
        if constexpr (std::is_floating_point_v<T>) *static_cast<T*>(at) = static_cast<T>(v);
        else *static_cast<T*>(at) = static_cast<T>(static_cast<int>(v));
      },
  };

  void* saved_;
  void* live_;
  const Type* type_;
};

// A row: what the value is, its two places (the profile given, the live objects those of
// the running game), and the range of the profile's field.
struct TCareerField {
  const char* what;
  TSavedPair (*pair)(TPlayerProfile& p);
  TSavedRange range;
};

std::span<const TCareerField> CareerFields();
