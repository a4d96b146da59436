/*
 * Holds the catalogue of sounds and mixer groups as static tables and turns one catalogue entry
 * into a finished buffer. An entry pairs a path, a group and a sample rate with a function that
 * synthesises the sound, and that function runs when Render calls it with the entry's rate.
 * Recipes either return a single synthesised buffer or stack several with Layered. Render then
 * takes every result through the same last steps, ending at one peak level, so the gains given to
 * Layered only set how the parts compare with each other.
 */
#include "tools/soundgen/SoundSet.h"

#include "tools/soundgen/Recipes.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen {

namespace {

// Short bright sounds keep their sparkle at the full rate; everything else fits in half of it.
constexpr int Bright = 44100;
// A rate can only carry frequencies below half of it, so Standard stops at 11025 Hz. The highest
// frequency written out for a Standard entry is the 8000 Hz noise of MetalHit; a recipe that needs
// more than 11025 Hz belongs at Bright.
constexpr int Standard = 22050;
constexpr float Peak = 0.89f; // -1 dBFS

// Used as it stands by obs_metal and copied by obs_wall_rise, obs_drop_release and chest_open,
// which shorten and reseed it, so a change here is heard in four sounds. Designated initialisers
// must keep the order in which ImpactSpec declares its fields; fields left out take its defaults.
const ImpactSpec MetalHit{.seconds = 0.8, .thumpFromHz = 150, .thumpToHz = 60, .thumpTau = 0.08f, .thumpLevel = 0.8f,
                          .noiseFromHz = 8000, .noiseToHz = 1800, .noiseTau = 0.04f, .noiseLevel = 0.7f,
                          .modesHz = {523, 1187, 1893, 2711, 3557}, .modeTau = 0.25f, .modeLevel = 0.45f, .cracks = 2,
                          .crackHz = 3000, .crackSpread = 0.15f, .crackLevel = 0.3f, .drive = 1.6f, .seed = 11};

// Takes base by value, so calls can be nested, each adding one part. `at` is in seconds and is
// rounded to the nearest sample: 0.62 s at 22050 Hz becomes sample 13671. The position is worked
// out from the base's rate, so the layer must be made at the same one; the recipes ensure this by
// passing their `rate` to every part.
Buffer Layered(Buffer base, const Buffer& layer, double at, float gain) {
    base.Mix(layer, std::lround(at * base.SampleRate()), gain);
    return base;
}

// Spaces the notes evenly by start time: note i begins at from + i * step, whatever its length. A
// length above step makes neighbours overlap, as in item_unlock, where bells of 0.15 s start every
// 0.09 s. An empty list gives no notes.
std::vector<JingleNote> Arpeggio(Voice voice, double from, double step, std::initializer_list<int> midis, double length, float velocity) {
    std::vector<JingleNote> notes;
    double at = from;
    for (int midi : midis) {
        notes.push_back({voice, at, length, midi, velocity});
        at += step;
    }
    return notes;
}

// Appends the parts in the order given, without sorting by time or moving them: in chest_open the
// pads at 0.0 s stand after a bell at 0.35 s. Parts are therefore laid over each other, and each
// must carry its own start times.
std::vector<JingleNote> Join(std::initializer_list<std::vector<JingleNote>> parts) {
    std::vector<JingleNote> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. Since finished sounds share one peak, the volumes here set the groups apart: an engine
// sound peaking at 0.89 comes to about 0.49 with Engine's 0.55.
const std::vector<SoundGroup>& AllGroups() {
    static const std::vector<SoundGroup> groups = {
        {"Master", "", 1.0f}, {"Music", "Master", 1.0f},   {"Sounds", "Master", 1.0f},
        {"Engine", "Sounds", 0.55f}, {"Effects", "Sounds", 1.0f}, {"UI", "Sounds", 0.7f},
    };
    return groups;
}

// Building the table makes no audio, as an entry only stores its lambda. The group must be spelled
// as in AllGroups, being a plain string. The loop flag and the buffer that `make` returns have to
// agree, because Render asks the buffer's IsLoop and does not read the flag.
const std::vector<SoundSpec>& AllSounds() {
    static const std::vector<SoundSpec> sounds = {
        // The engine: two loops the game pitches with speed, idle fading out as the drive layer comes in.
        {"Engine/engine_idle", "Engine", Standard, true,
         [](int rate) {
             // One second holds 44 firings here and 96 in engine_drive, so at the same playback
             // pitch the drive layer pulses about 2.2 times as fast.
             return EngineLayer(rate, {.firings = 44, .seconds = 1.0, .resonanceHz = 170, .overtoneHz = 410, .ring = 0.28f,
                                       .body = 0.35f, .rasp = 0.25f, .raspHz = 900, .lowpassHz = 2200, .seed = 1});
         }},
        {"Engine/engine_drive", "Engine", Standard, true,
         [](int rate) {
             return EngineLayer(rate, {.firings = 96, .seconds = 1.0, .resonanceHz = 260, .overtoneHz = 690, .ring = 0.35f,
                                       .body = 0.3f, .rasp = 0.45f, .raspHz = 1500, .lowpassHz = 3800, .seed = 2});
         }},
        {"Engine/gear_shift", "Engine", Standard, false,
         [](int rate) {
             const Buffer clunk = Impact(rate, {.seconds = 0.12, .thumpFromHz = 300, .thumpToHz = 120, .thumpTau = 0.02f, .thumpLevel = 0.7f,
                                                .noiseFromHz = 5000, .noiseToHz = 1200, .noiseTau = 0.01f, .noiseLevel = 0.6f,
                                                .modesHz = {1400, 2300}, .modeTau = 0.02f, .modeLevel = 0.3f, .drive = 1.5f, .seed = 3});
             // The turbo's blow-off after the clutch.
             const Buffer hiss = Sweep(rate, {.seconds = 0.3, .noiseLevel = 1.0f, .filterFromHz = 4500, .filterToHz = 1300, .q = 1.6f,
                                              .attack = 0.01f, .release = 0.2f, .seed = 4});
             // The empty base is sized for the longest part: the hiss ends at 0.05 + 0.3 = 0.35 s,
             // just inside 0.36 s. Check this sum when a part is made longer or moved later.
             return Layered(Layered(Buffer(rate, 0.36, false), clunk, 0.0, 1.0f), hiss, 0.05, 0.55f);
         }},

        // Cars.
        {"Cars/crash_heavy", "Effects", Standard, false,
         [](int rate) {
             // Render brings this and crash_light to the same peak, so level cannot tell them
             // apart. The weight has to come from the recipe: a thump that falls to 36 Hz instead
             // of 60 and lasts longer, four times the cracks and five times the glass bits.
             return Impact(rate, {.seconds = 1.4, .thumpFromHz = 120, .thumpToHz = 36, .thumpTau = 0.3f, .thumpLevel = 1.0f,
                                  .noiseFromHz = 7000, .noiseToHz = 700, .noiseTau = 0.18f, .noiseLevel = 0.9f,
                                  .modesHz = {310, 743, 1211, 1877}, .modeTau = 0.3f, .modeLevel = 0.35f, .cracks = 12, .crackHz = 2500,
                                  .crackSpread = 0.6f, .crackLevel = 0.5f, .glassBits = 10, .glassLevel = 0.18f, .drive = 2.2f, .seed = 21});
         }},
        {"Cars/crash_light", "Effects", Standard, false,
         [](int rate) {
             return Impact(rate, {.seconds = 0.6, .thumpFromHz = 140, .thumpToHz = 60, .thumpTau = 0.1f, .thumpLevel = 0.9f,
                                  .noiseFromHz = 6000, .noiseToHz = 1500, .noiseTau = 0.06f, .noiseLevel = 0.8f,
                                  .modesHz = {410, 980, 1650}, .modeTau = 0.15f, .modeLevel = 0.35f, .cracks = 3, .crackHz = 2200,
                                  .crackSpread = 0.2f, .crackLevel = 0.4f, .glassBits = 2, .glassLevel = 0.12f, .drive = 1.8f, .seed = 22});
         }},

        // Obstacles: what hitting, breaking or starting each kind sounds like.
        {"Obstacles/obs_metal", "Effects", Standard, false, [](int rate) { return Impact(rate, MetalHit); }},
        {"Obstacles/obs_cone_break", "Effects", Standard, false,
         [](int rate) {
             return Impact(rate, {.seconds = 0.45, .thumpFromHz = 240, .thumpToHz = 120, .thumpTau = 0.05f, .thumpLevel = 0.8f,
                                  .noiseFromHz = 3000, .noiseToHz = 800, .noiseTau = 0.03f, .noiseLevel = 0.5f,
                                  .modesHz = {340, 910}, .modeTau = 0.05f, .modeLevel = 0.6f, .cracks = 3, .crackHz = 1200,
                                  .crackSpread = 0.3f, .crackLevel = 0.35f, .drive = 1.4f, .seed = 31});
         }},
        {"Obstacles/obs_crate_break", "Effects", Standard, false,
         [](int rate) {
             return Impact(rate, {.seconds = 0.8, .thumpFromHz = 130, .thumpToHz = 70, .thumpTau = 0.08f, .thumpLevel = 0.9f,
                                  .noiseFromHz = 2500, .noiseToHz = 600, .noiseTau = 0.06f, .noiseLevel = 0.6f,
                                  .modesHz = {180, 410}, .modeTau = 0.05f, .modeLevel = 0.5f, .cracks = 10, .crackHz = 1500,
                                  .crackSpread = 0.4f, .crackLevel = 0.7f, .drive = 1.7f, .seed = 32});
         }},
        {"Obstacles/obs_crate_hit", "Effects", Standard, false,
         [](int rate) {
             return Impact(rate, {.seconds = 0.6, .thumpFromHz = 100, .thumpToHz = 50, .thumpTau = 0.12f, .thumpLevel = 1.0f,
                                  .noiseFromHz = 2000, .noiseToHz = 500, .noiseTau = 0.05f, .noiseLevel = 0.5f,
                                  .modesHz = {150, 330, 720}, .modeTau = 0.08f, .modeLevel = 0.5f, .cracks = 2, .crackHz = 1100,
                                  .crackSpread = 0.1f, .crackLevel = 0.4f, .drive = 1.8f, .seed = 33});
         }},
        {"Obstacles/obs_wall_hit", "Effects", Standard, false,
         [](int rate) {
             // Unlike the other impacts in the table, this one sets no modes and leaves them to
             // the spec's defaults. The hit is described by its low thump and by noise that falls
             // from 1800 to 300 Hz.
             return Impact(rate, {.seconds = 0.9, .thumpFromHz = 90, .thumpToHz = 34, .thumpTau = 0.2f, .thumpLevel = 1.0f,
                                  .noiseFromHz = 1800, .noiseToHz = 300, .noiseTau = 0.12f, .noiseLevel = 0.8f, .cracks = 5, .crackHz = 900,
                                  .crackSpread = 0.5f, .crackLevel = 0.4f, .drive = 2.0f, .seed = 34});
         }},
        {"Obstacles/obs_laser_zap", "Effects", Standard, false,
         [](int rate) {
             // The filter falls with the tone but stays above it, from 6000 over 2400 Hz at the
             // start to 700 over 160 Hz at the end, so the fundamental gets through all the way.
             // Both glides are geometric: halfway through, the tone is at about 620 Hz, not 1280.
             return Sweep(rate, {.seconds = 0.4, .wave = Wave::Saw, .fromHz = 2400, .toHz = 160, .toneLevel = 0.9f, .noiseLevel = 0.2f,
                                 .filterFromHz = 6000, .filterToHz = 700, .q = 3.0f, .attack = 0.002f, .release = 0.15f,
                                 .wobbleHz = 60, .wobbleDepth = 0.08f, .seed = 35});
         }},
        {"Obstacles/obs_laser_on", "Effects", Standard, false,
         [](int rate) {
             // The reverse of the zap: the tone climbs exactly one octave while the filter opens
             // by about 4.6 times, so the sound grows brighter as well as higher.
             return Sweep(rate, {.seconds = 0.5, .wave = Wave::Saw, .fromHz = 110, .toHz = 220, .toneLevel = 0.8f, .noiseLevel = 0.05f,
                                 .filterFromHz = 700, .filterToHz = 3200, .q = 5.0f, .attack = 0.05f, .release = 0.2f,
                                 .wobbleHz = 30, .wobbleDepth = 0.03f, .seed = 36});
         }},
        {"Obstacles/obs_wall_rise", "Effects", Standard, false,
         [](int rate) {
             // A motor winding up, then the wall locking at the top.
             const Buffer motor = Sweep(rate, {.seconds = 0.7, .wave = Wave::Square, .fromHz = 60, .toHz = 120, .toneLevel = 0.7f,
                                               .noiseLevel = 0.3f, .filterFromHz = 500, .filterToHz = 1400, .q = 1.2f, .attack = 0.05f,
                                               .release = 0.1f, .wobbleHz = 14, .wobbleDepth = 0.05f, .seed = 37});
             // A copy, because MetalHit is shared and const. Only the length and the seed change,
             // so the lock keeps the character of obs_metal.
             ImpactSpec lock = MetalHit;
             lock.seconds = 0.3;
             lock.seed = 38;
             // The motor's release starts at 0.7 - 0.1 = 0.6 s, so the lock at 0.62 s strikes
             // while the motor is dying away. It ends at 0.92 s, inside the 0.95 s base.
             return Layered(Layered(Buffer(rate, 0.95, false), motor, 0.0, 1.0f), Impact(rate, lock), 0.62, 0.7f);
         }},
        {"Obstacles/obs_drop_release", "Effects", Standard, false,
         [](int rate) {
             // The latch lets go and the blocks whistle down.
             ImpactSpec latch = MetalHit;
             latch.seconds = 0.25;
             // Whole multiples of 880 Hz, so the latch rings with a clear pitch, where MetalHit's
             // unevenly spaced modes only clang.
             latch.modesHz = {880, 1760, 2640};
             latch.seed = 39;
             const Buffer fall = Sweep(rate, {.seconds = 0.6, .wave = Wave::Sine, .fromHz = 1400, .toHz = 500, .toneLevel = 0.25f,
                                              .noiseLevel = 0.8f, .filterFromHz = 2500, .filterToHz = 700, .q = 1.5f, .attack = 0.2f,
                                              .release = 0.15f, .seed = 40});
             // The fall comes in at 0.15 s with a 0.2 s attack, so it is still swelling when the
             // latch ends at 0.25 s. It runs to 0.75 s, inside the 0.8 s base.
             return Layered(Layered(Buffer(rate, 0.8, false), Impact(rate, latch), 0.0, 0.8f), fall, 0.15, 0.8f);
         }},

        // Race start and the interface.
        {"UI/click", "UI", Bright, false,
         [](int rate) {
             return Impact(rate, {.seconds = 0.08, .thumpFromHz = 900, .thumpToHz = 500, .thumpTau = 0.01f, .thumpLevel = 0.7f,
                                  .noiseFromHz = 9000, .noiseToHz = 3000, .noiseTau = 0.003f, .noiseLevel = 0.4f,
                                  .modesHz = {2100, 3400}, .modeTau = 0.012f, .modeLevel = 0.5f, .drive = 1.2f, .seed = 51});
         }},
        {"UI/popup", "UI", Standard, false,
         [](int rate) {
             // The sweep itself serves as the base, so no empty buffer is needed. The jingle is
             // laid on at 0.0 because its bell already starts at 0.08 s within its own time.
             return Layered(Sweep(rate, {.seconds = 0.25, .wave = Wave::Sine, .fromHz = 420, .toHz = 900, .toneLevel = 0.6f, .noiseLevel = 0.4f,
                                         .filterFromHz = 1200, .filterToHz = 4000, .q = 0.9f, .attack = 0.04f, .release = 0.15f, .seed = 52}),
                            Jingle(rate, 0.25, {{Voice::Bell, 0.08, 0.05, 84, 0.5f}}), 0.0, 0.6f);
         }},
        {"UI/coin", "UI", Bright, false,
         [](int rate) { return Jingle(rate, 0.4, {{Voice::Pluck, 0.0, 0.06, 83, 0.8f}, {Voice::Pluck, 0.06, 0.2, 88, 1.0f}, {Voice::Bell, 0.06, 0.1, 100, 0.4f}}); }},
        {"UI/coins_fly", "UI", Standard, false,
         [](int rate) {
             // The last of the six bells starts at 5 * 0.045 = 0.225 s, close to where the noise
             // sweep finishes its 0.2 s attack, so the two build up together.
             return Layered(Jingle(rate, 0.9, Arpeggio(Voice::Bell, 0.0, 0.045, {84, 88, 91, 96, 100, 103}, 0.08, 0.7f)),
                            Sweep(rate, {.seconds = 0.5, .noiseLevel = 1.0f, .filterFromHz = 1500, .filterToHz = 6000, .q = 1.0f, .attack = 0.2f,
                                         .release = 0.25f, .seed = 53}),
                            0.0, 0.25f);
         }},
        {"Race/countdown_beep", "UI", Standard, false, [](int rate) { return Jingle(rate, 0.4, {{Voice::Lead, 0.0, 0.16, 81, 1.0f}}); }},
        {"Race/countdown_go", "UI", Standard, false,
         [](int rate) {
             // Note 81 is the one countdown_beep plays; 88 and 93 lie a fifth and an octave above
             // it. The go signal is thus heard as the same beep opened out, and the two entries
             // should be retuned together.
             return Jingle(rate, 0.9, {{Voice::Lead, 0.0, 0.5, 93, 1.0f}, {Voice::Lead, 0.0, 0.5, 88, 0.7f}, {Voice::Lead, 0.0, 0.5, 81, 0.7f},
                                       {Voice::Kick, 0.0, 0.1, 0, 0.8f}});
         }},

        // Rewards.
        {"Rewards/chest_open", "UI", Standard, false,
         [](int rate) {
             const Buffer creak = Sweep(rate, {.seconds = 0.35, .wave = Wave::Saw, .fromHz = 170, .toHz = 260, .toneLevel = 0.6f, .noiseLevel = 0.1f,
                                               .filterFromHz = 900, .filterToHz = 1300, .q = 4.0f, .attack = 0.05f, .release = 0.1f,
                                               .wobbleHz = 28, .wobbleDepth = 0.06f, .seed = 61});
             ImpactSpec latch = MetalHit;
             latch.seconds = 0.3;
             latch.seed = 62;
             // The bells climb through C, E and G, the same three notes the pads hold at 60, 64
             // and 67, so they can ring over each other without a clash.
             const Buffer sparkle = Jingle(rate, 1.4, Join({Arpeggio(Voice::Bell, 0.0, 0.07, {72, 76, 79, 84, 88, 91}, 0.1, 0.8f),
                                                            {{Voice::Pad, 0.0, 0.6, 60, 0.8f}, {Voice::Pad, 0.0, 0.6, 64, 0.8f}, {Voice::Pad, 0.0, 0.6, 67, 0.8f}}}));
             // The latch at 0.33 s catches the end of the 0.35 s creak, and the sparkle enters at
             // 0.38 s while the latch still sounds. The sparkle ends at 0.38 + 1.4 = 1.78 s, which
             // is what the 1.8 s base has to hold.
             return Layered(Layered(Layered(Buffer(rate, 1.8, false), creak, 0.0, 0.6f), Impact(rate, latch), 0.33, 0.5f), sparkle, 0.38, 1.0f);
         }},
        {"Rewards/item_unlock", "UI", Standard, false,
         [](int rate) {
             // The plucks double the bells an octave lower: each note is 12 below its partner and
             // starts with it. Change both lists, and both steps, together.
             return Jingle(rate, 1.6, Join({Arpeggio(Voice::Bell, 0.0, 0.09, {79, 84, 88, 91, 96}, 0.15, 0.8f),
                                            Arpeggio(Voice::Pluck, 0.0, 0.09, {67, 72, 76, 79, 84}, 0.1, 0.5f),
                                            {{Voice::Pad, 0.0, 0.8, 60, 0.7f}, {Voice::Pad, 0.0, 0.8, 64, 0.7f}, {Voice::Pad, 0.0, 0.8, 67, 0.7f}}}));
         }},
        {"Rewards/level_complete", "UI", Standard, false,
         [](int rate) {
             // The run starts its notes at 0, 0.16 and 0.32 s, so the next step falls on 0.48 s,
             // where the chord, bass, second kick and clap land. Changing the step or the number
             // of notes moves that beat, and the 0.48 entries have to follow.
             return Jingle(rate, 2.2, Join({Arpeggio(Voice::Lead, 0.0, 0.16, {72, 76, 79}, 0.14, 0.9f),
                                            {{Voice::Lead, 0.48, 0.8, 84, 1.0f}, {Voice::Lead, 0.48, 0.8, 79, 0.6f},
                                             {Voice::Kick, 0.0, 0.1, 0, 0.6f}, {Voice::Kick, 0.48, 0.1, 0, 1.0f}, {Voice::Clap, 0.48, 0.1, 0, 0.7f},
                                             {Voice::Pad, 0.48, 0.9, 60, 0.8f}, {Voice::Pad, 0.48, 0.9, 64, 0.8f}, {Voice::Pad, 0.48, 0.9, 67, 0.8f},
                                             {Voice::Bass, 0.48, 0.8, 48, 0.9f}},
                                            Arpeggio(Voice::Bell, 0.5, 0.06, {84, 88, 91, 96}, 0.1, 0.4f)}));
         }},
        {"Rewards/boss_win", "UI", Standard, false,
         [](int rate) {
             // Six lead notes 0.14 s apart put the closing chord at 0.84 s. The snares run at half
             // that step, from 0.56 to 0.77 s, and grow from 0.5 to 0.8, so the roll leads
             // straight into it. The bells wait until 0.9 s to leave the first beat to the chord.
             return Jingle(rate, 2.8, Join({Arpeggio(Voice::Lead, 0.0, 0.14, {67, 72, 76, 79, 76, 79}, 0.12, 0.9f),
                                            {{Voice::Lead, 0.84, 1.1, 84, 1.0f}, {Voice::Lead, 0.84, 1.1, 88, 0.6f},
                                             {Voice::Snare, 0.56, 0.1, 0, 0.5f}, {Voice::Snare, 0.63, 0.1, 0, 0.6f}, {Voice::Snare, 0.7, 0.1, 0, 0.7f},
                                             {Voice::Snare, 0.77, 0.1, 0, 0.8f}, {Voice::Kick, 0.84, 0.1, 0, 1.0f}, {Voice::Clap, 0.84, 0.1, 0, 0.8f},
                                             {Voice::Pad, 0.84, 1.2, 60, 0.8f}, {Voice::Pad, 0.84, 1.2, 64, 0.8f}, {Voice::Pad, 0.84, 1.2, 67, 0.8f},
                                             {Voice::Bass, 0.84, 1.1, 36, 1.0f}},
                                            Arpeggio(Voice::Bell, 0.9, 0.07, {84, 88, 91, 96, 100, 103}, 0.12, 0.4f)}));
         }},
        {"Rewards/boss_lose", "UI", Standard, false,
         [](int rate) {
             // Down by semitones, the last one drooping: the lost duel, with a smile.
             return Jingle(rate, 2.4, {{Voice::Lead, 0.0, 0.3, 67, 0.9f}, {Voice::Lead, 0.35, 0.3, 66, 0.9f}, {Voice::Lead, 0.7, 0.3, 65, 0.9f},
                                       {Voice::Lead, 1.05, 0.9, 64, 1.0f}, {Voice::Bass, 1.05, 0.9, 40, 0.9f},
                                       {Voice::Pad, 1.05, 0.9, 55, 0.6f}, {Voice::Pad, 1.05, 0.9, 60, 0.6f}, {Voice::Pad, 1.05, 0.9, 63, 0.6f}});
         }},

        // Music, at the paths the global game parameters name.
        {"MainTheme", "Music", Standard, true, [](int rate) { return MenuTheme(rate); }},
        {"RaceTheme", "Music", Standard, true, [](int rate) { return RaceTheme(rate); }},
    };
    return sounds;
}

// The order of the steps matters. The high-pass comes first because it can change both the peak
// and the last samples; the fade then shapes the end it leaves, and scaling comes last so that
// nothing alters the peak once it is set.
Buffer Render(const SoundSpec& spec) {
    Buffer sound = spec.make(spec.sampleRate);
    // A pulse wave or a one-sided thump leaves an offset the speaker would only push against.
    sound.HighPass(20.0f);
    // A one-shot that stops away from zero would click, so its last 0.02 s are faded, 441 samples
    // at 22050 Hz. A loop has to keep its end at full level, or each turn would be heard as a dip.
    if (!sound.IsLoop()) sound.FadeOutTail(0.02);
    sound.Normalize(Peak);
    return sound;
}

} // namespace Tarvo::Velorun::SoundGen
