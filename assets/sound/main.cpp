// zelvora_soundgen <game folder>: synthesises every sound and music file of the game
// as Ogg Vorbis under sfx/, and writes the data files under data/.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/data_files.h"
#include "sound/sound_set.h"
#include "sound/vorbis_writer.h"

namespace {

using snd::Mono;
using snd::Stereo;

// Each entry names a file under the game folder and the function that synthesises it. In every row
// below exactly one of the two pointers is set, and make_one calls the mono one whenever it is
// present.
struct Output {
  const char* path;
  Mono (*mono)();      // effects: one channel
  Stereo (*stereo)();  // music: two channels
};

// Wraps each take number in a function with no arguments, so the numbered variants fit Output's
// plain function pointers.
template <int N> Mono cluck() { return snd::cluck(N); }
template <int N> Mono egg_splat() { return snd::egg_splat(N); }
template <int N> Mono floor_knock() { return snd::floor_knock(N); }
template <int N> Mono birds() { return snd::birds(N); }

// The long tracks first, so the threads finish together.
const Output kOutputs[] = {
    {"sfx/inne/ksiazka1.ogg", nullptr, snd::story_tune_2},
    {"sfx/mapa/muzyczka.ogg", nullptr, snd::map_tune},
    {"sfx/inne/ksiazka.ogg", nullptr, snd::story_tune},
    {"sfx/inne/title.ogg", nullptr, snd::title_theme},
    {"sfx/kurnik/muza1.ogg", nullptr, snd::henhouse_tune_2},
    {"sfx/inne/sklep.ogg", nullptr, snd::shop_tune},
    {"sfx/kurnik/muza.ogg", nullptr, snd::henhouse_tune},
    {"sfx/3kubki/muzyczka.ogg", nullptr, snd::cups_tune},
    {"sfx/inne/intr.ogg", nullptr, snd::intro_jingle},
    {"sfx/inne/godfin.ogg", nullptr, snd::victory_fanfare},
    {"sfx/inne/over.ogg", snd::hover_tick, nullptr},
    {"sfx/inne/gameover1.ogg", snd::game_over_jingle, nullptr},
    {"sfx/inne/hiscore1.ogg", snd::high_score_fanfare, nullptr},
    {"sfx/inne/welldone1.ogg", snd::well_done_jingle, nullptr},
    {"sfx/inne/papier2.ogg", snd::page_turn, nullptr},
    {"sfx/kurnik/dobrejajo2.ogg", snd::stone_in_basket, nullptr},
    {"sfx/kurnik/dobrejajo3.ogg", snd::egg_in_basket, nullptr},
    {"sfx/kurnik/kamien-zbuk3.ogg", snd::rotten_squelch, nullptr},
    {"sfx/kurnik/bonus.ogg", snd::bonus_chime, nullptr},
    {"sfx/kurnik/kura1.ogg", cluck<1>, nullptr},
    {"sfx/kurnik/kura2.ogg", cluck<2>, nullptr},
    {"sfx/kurnik/kura3.ogg", cluck<3>, nullptr},
    {"sfx/kurnik/kura4.ogg", cluck<4>, nullptr},
    {"sfx/kurnik/kura5.ogg", cluck<5>, nullptr},
    {"sfx/kurnik/kura6.ogg", cluck<6>, nullptr},
    {"sfx/kurnik/kura7.ogg", cluck<7>, nullptr},
    {"sfx/kurnik/upadek-jaja1.ogg", egg_splat<1>, nullptr},
    {"sfx/kurnik/upadek-jaja2.ogg", egg_splat<2>, nullptr},
    {"sfx/kurnik/upadek-kamienia2.ogg", floor_knock<2>, nullptr},
    {"sfx/kurnik/upadek-kamienia3.ogg", floor_knock<3>, nullptr},
    {"sfx/mapa/mapa-pik.ogg", snd::map_dot_pik, nullptr},
    {"sfx/3kubki/szuranie.ogg", snd::cups_shuffle, nullptr},
    {"sfx/3kubki/dobrze.ogg", snd::cups_win_jingle, nullptr},
    {"sfx/3kubki/wtopa.ogg", snd::cups_blunder, nullptr},
    {"sfx/tarcza/leci5.ogg", snd::throw_whoosh, nullptr},
    {"sfx/tarcza/uderzenie-tarcza1.ogg", snd::board_splat, nullptr},
    {"sfx/tarcza/samsrodek1.ogg", snd::bullseye_ding, nullptr},
    {"sfx/tarcza/uderzenie-trawa2.ogg", snd::grass_splat, nullptr},
    {"sfx/tarcza/uderzenie-siano1.ogg", snd::hay_thump, nullptr},
    {"sfx/tarcza/uderzenie-slup1.ogg", snd::pole_knock, nullptr},
    {"sfx/tarcza/totalnie-zle2.ogg", snd::miss_buzzer, nullptr},
    {"sfx/tarcza/ptaki1.ogg", birds<1>, nullptr},
    {"sfx/tarcza/ptaki2.ogg", birds<2>, nullptr},
    {"sfx/tarcza/ptaki4.ogg", birds<4>, nullptr},
};

// Builds the full path, creates its folders, synthesises the sound and encodes it. Any failure is
// put into `error` and returns false, so the run goes on.
bool make_one(const std::string& dist, const Output& out, std::string& error) {
  const std::string path = dist + "/" + out.path;
  std::error_code ec;
  // This overload of create_directories reports failure through `ec` instead of throwing, and it
  // succeeds when the folders already exist.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) {
    error = "cannot create the folder of " + path + ": " + ec.message();
    return false;
  }
  // Synthesis happens inside the try because the score parser throws runtime_error on bad
  // notation. An exception escaping a thread's function would call std::terminate and end the
  // whole program.
  try {
    return out.mono ? snd::write_vorbis(path, out.path, out.mono(), error)
                    : snd::write_vorbis(path, out.path, out.stereo(), error);
  } catch (const std::exception& e) {   // a mistake in a tune's notation
    error = std::string(out.path) + ": " + e.what();
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
    return 2;
  }
  const std::string dist = argv[1];
  // The shared work counter: each next++ hands one index to one thread, so every entry is made
  // once whatever the thread count.
  std::atomic<size_t> next{0};
  std::mutex errors_lock;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i; (i = next++) < std::size(kOutputs);) {
      std::string error;
      if (!make_one(dist, kOutputs[i], error)) {
        // errors is the only other shared state, so appends are serialised; the order of the
        // messages depends on which thread fails first.
        std::lock_guard<std::mutex> hold(errors_lock);
        errors.push_back(error);
      }
    }
  };
  // hardware_concurrency may return 0 when unknown, hence at least one thread, and never more
  // threads than entries.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < std::min<size_t>(cores, std::size(kOutputs)); ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();

  std::string error;
  // The data files are written after every thread has joined, on this thread alone.
  if (!snd::write_data_files(dist, error)) errors.push_back(error);
  for (const std::string& e : errors) std::fprintf(stderr, "zelvora_soundgen: %s\n", e.c_str());
  // Exit codes are 2 for wrong usage, 1 if any file failed, 0 otherwise; every entry is still
  // attempted after a failure.
  return errors.empty() ? 0 : 1;
}
