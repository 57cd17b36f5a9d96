// Stand-in for the credits. Replaced when the credits are built.
#pragma once

class TCredits {
 public:
  virtual ~TCredits() = default;
  virtual void Run();
};
extern TCredits* credits;
