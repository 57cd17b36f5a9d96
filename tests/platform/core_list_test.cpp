/*
 * Tests pf::List, mainly what a walk visits when the visiting code changes the list. The changes
 * are removing the current, next or an earlier element, appending, clearing and sorting. It also
 * covers indexed access, removal of the first equal element, stable sorting and when removed
 * shared objects are released. Walks use both range-for and list_iterate; contents() copies a list
 * into a vector so results compare against expected vectors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/list.h"

namespace {

// Walks with range-for, which List supports as well as list_iterate.
std::vector<int> contents(const pf::List<int>& l) {
  std::vector<int> out;
  for (int v : l) out.push_back(v);
  return out;
}

// Appends in order, so fill(l, {1, 2, 3}) lists 1, 2, 3.
void fill(pf::List<int>& l, std::initializer_list<int> values) {
  for (int v : values) l.add_last(v);
}

// What a walk over 1..5 visits, and what is left, when the callback changes the list.
TEST(ListWalk, ChangesDuringAWalk) {
  // Each case gives the callback run on every visited value, what the walk must visit and what the
  // list holds afterwards.
  struct Case {
    const char* name;
    std::function<void(pf::List<int>&, int)> onVisit;
    std::vector<int> visited;
    std::vector<int> left;
  };
  // Removing the visited element lets the walk go on to its successor, and an element removed
  // ahead of the walk is skipped. An appended element is visited, even after the old last element
  // was removed; for example, on 5, remove 5 and add 6, and 6 is still visited. A clear ends the
  // walk unless something is appended.
  const Case cases[] = {
      {"remove the visited element",
       [](pf::List<int>& l, int v) { if (v % 2 == 0) l.remove(v); },
       {1, 2, 3, 4, 5}, {1, 3, 5}},
      {"remove every visited element",
       [](pf::List<int>& l, int v) { l.remove(v); },
       {1, 2, 3, 4, 5}, {}},
      {"remove the next element",
       [](pf::List<int>& l, int v) { if (v == 2) l.remove(3); },
       {1, 2, 4, 5}, {1, 2, 4, 5}},
      {"remove the visited and the next element",
       [](pf::List<int>& l, int v) { if (v == 2) { l.remove(2); l.remove(3); } },
       {1, 2, 4, 5}, {1, 4, 5}},
      {"remove the next, then the visited element",
       [](pf::List<int>& l, int v) { if (v == 2) { l.remove(3); l.remove(2); } },
       {1, 2, 4, 5}, {1, 4, 5}},
      {"remove an earlier element",
       [](pf::List<int>& l, int v) { if (v == 3) l.remove(1); },
       {1, 2, 3, 4, 5}, {2, 3, 4, 5}},
      {"append during the walk",
       [](pf::List<int>& l, int v) { if (v == 1) l.add_last(10); },
       {1, 2, 3, 4, 5, 10}, {1, 2, 3, 4, 5, 10}},
      {"remove the last element, then append",
       [](pf::List<int>& l, int v) { if (v == 5) { l.remove(5); l.add_last(6); } },
       {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6}},
      {"remove the last two, then append",
       [](pf::List<int>& l, int v) { if (v == 4) { l.remove(5); l.remove(4); l.add_last(7); } },
       {1, 2, 3, 4, 7}, {1, 2, 3, 7}},
      {"clear the list",
       [](pf::List<int>& l, int v) { if (v == 2) l.clear(); },
       {1, 2}, {}},
      {"clear the list, then append",
       [](pf::List<int>& l, int v) { if (v == 2) { l.clear(); l.add_last(9); } },
       {1, 2, 9}, {9}},
  };
  for (const Case& c : cases) {
    pf::List<int> l;
    fill(l, {1, 2, 3, 4, 5});
    std::vector<int> visited;
    pf::list_iterate(l, [&](int& v) {
      visited.push_back(v);
      c.onVisit(l, v);
    });
    EXPECT_EQ(visited, c.visited) << c.name;
    EXPECT_EQ(contents(l), c.left) << c.name;
    // count_list must agree with the elements still reachable, so removals made during a walk also
    // update the count.
    EXPECT_EQ(pf::count_list(l), int(c.left.size())) << c.name;
  }
}

// The range-for walk still reaches the second egg after the first is removed. Once the walk has
// moved past it and keep is gone, nothing holds Egg 1, so the weak_ptr expires.
TEST(ListWalk, RemovedObjectsAreReleasedOnceTheWalkLeavesThem) {
  struct Egg { int id; };
  pf::List<std::shared_ptr<Egg>> eggs;
  std::weak_ptr<Egg> first;
  {
    auto e = std::make_shared<Egg>(Egg{1});
    first = e;
    eggs.add_last(e);
    eggs.add_last(std::make_shared<Egg>(Egg{2}));
  }
  int walked = 0;
  for (auto& e : eggs) {
    ++walked;
    if (e->id == 1) {
      auto keep = e;   // the element stays usable while it is visited
      eggs.remove(keep);
      EXPECT_EQ(keep->id, 1);
    }
  }
  EXPECT_EQ(walked, 2);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(eggs.count(), 1);
}

// An index equal to the count or below 0 gives an empty string instead of failing. list_remove
// drops only the first equal element and returns false when none matches.
TEST(List, IndexedAccessCountAndRemoval) {
  auto l = pf::create_list<std::string>();
  pf::list_add_last(*l, std::string("a"));
  pf::list_add_last(*l, std::string("b"));
  pf::list_add_last(*l, std::string("a"));
  EXPECT_EQ(pf::count_list(*l), 3);
  EXPECT_EQ(pf::list_value_at(*l, 1), "b");
  EXPECT_EQ(pf::list_value_at(*l, 3), "");
  EXPECT_EQ(pf::list_value_at(*l, -1), "");
  EXPECT_TRUE(pf::list_remove(*l, std::string("a")));   // the first equal element
  EXPECT_EQ(pf::list_value_at(*l, 0), "b");
  EXPECT_EQ(pf::list_value_at(*l, 1), "a");
  EXPECT_FALSE(pf::list_remove(*l, std::string("z")));
  pf::clear_list(*l);
  EXPECT_EQ(pf::count_list(*l), 0);
  int walked = 0;
  for (auto& v : *l) { (void)v; ++walked; }
  EXPECT_EQ(walked, 0);
}

// Sorts by score, high first; equal scores keep insertion order, so the 9s come as b, e, the 5s as
// a, c, f, and then d.
TEST(List, SortIsStable) {
  struct Entry { int score; char tag; bool operator==(const Entry&) const = default; };
  pf::List<Entry> l;
  for (Entry e : {Entry{5, 'a'}, Entry{9, 'b'}, Entry{5, 'c'}, Entry{1, 'd'}, Entry{9, 'e'}, Entry{5, 'f'}})
    l.add_last(e);
  pf::sort_list(l, [](const Entry& a, const Entry& b) { return a.score > b.score; });
  std::string order;
  for (const Entry& e : l) order += e.tag;
  EXPECT_EQ(order, "beacfd");
  EXPECT_EQ(l.count(), 6);
}

// While the walk is on 1, sorting 3 1 2 into 1 2 3 moves 1 to the front. The walk goes on from
// there, visiting 2 and then 3 again, so one element is visited twice.
TEST(List, SortDuringAWalkGoesOnFromTheVisitedElementsNewPlace) {
  pf::List<int> l;
  fill(l, {3, 1, 2});
  std::vector<int> visited;
  for (int& v : l) {
    visited.push_back(v);
    if (v == 1) l.sort([](const int& a, const int& b) { return a < b; });
  }
  EXPECT_EQ(visited, (std::vector<int>{3, 1, 2, 3}));
  EXPECT_EQ(contents(l), (std::vector<int>{1, 2, 3}));
}

}  // namespace
