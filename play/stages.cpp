/*
 * Holds the ten stages of the gallows and the figure as arrays of runs and draws one stage per
 * miss; stage n is entry n - 1 of kGallowsStages. Each run repeats one glyph in one colour, so
 * diagonal limbs are made of one-cell runs, one per row. drawStage leaves white in force for the
 * text drawn after it.
 */
#include "play/stages.hpp"

#include <array>
#include <span>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "play/glyphs.hpp"
#include "play/runs.hpp"

namespace play {

namespace {

using namespace kit::colour;
using namespace glyph;

// The base is 23 dark shades, columns 29 to 51 of row 17.
constexpr Run kBase[] = {{yellow, 29, 17, darkShade, 23}};

// The post grows from the base upwards.
constexpr Run kPost[] = {
    {yellow, 48, 16, fullBlock, 2}, {yellow, 48, 15, fullBlock, 2}, {yellow, 48, 14, fullBlock, 2},
    {yellow, 48, 13, fullBlock, 2}, {yellow, 48, 12, fullBlock, 2}, {yellow, 48, 11, fullBlock, 2},
    {yellow, 48, 10, fullBlock, 2}, {yellow, 48, 9, fullBlock, 2},  {yellow, 48, 8, fullBlock, 2},
    {yellow, 48, 7, fullBlock, 2},  {yellow, 48, 6, fullBlock, 2},  {yellow, 48, 5, fullBlock, 2},
};

// The beam spans row 4 from column 36 to 49. The brace is single cells stepping down-right from
// (43, 5) to (47, 9), next to the post at column 48.
constexpr Run kBeamAndBrace[] = {
    {yellow, 36, 4, fullBlock, 14}, {yellow, 43, 5, fullBlock, 1}, {yellow, 44, 6, fullBlock, 1},
    {yellow, 45, 7, fullBlock, 1},  {yellow, 46, 8, fullBlock, 1}, {yellow, 47, 9, fullBlock, 1},
};

// The rope runs down column 37 on rows 5 to 8, then along row 8 from 37 to 41; the head covers
// columns 38 to 40 on row 7.
constexpr Run kRopeAndHead[] = {
    {lightGreen, 37, 5, lightShade, 1}, {lightGreen, 37, 6, lightShade, 1},
    {lightGreen, 37, 7, lightShade, 1}, {lightGreen, 37, 8, lightShade, 1},
    {lightGreen, 37, 8, lightShade, 5}, {brown, 38, 7, fullBlock, 3},
};

// The shoulders span columns 36 to 42 on row 9, and the body 38 to 40 on rows 10 and 11. The arms
// start at 36 and 42, the shoulders' ends.
constexpr Run kShouldersAndBody[] = {
    {lightRed, 36, 9, darkShade, 7},
    {lightRed, 38, 10, darkShade, 3},
    {lightRed, 38, 11, darkShade, 3},
};

constexpr Run kLeftArm[] = {{lightRed, 36, 10, darkShade, 1},
                            {lightRed, 35, 11, darkShade, 1},
                            {lightRed, 34, 12, darkShade, 1}};

constexpr Run kRightArm[] = {{lightRed, 42, 10, darkShade, 1},
                             {lightRed, 43, 11, darkShade, 1},
                             {lightRed, 44, 12, darkShade, 1}};

constexpr Run kHips[] = {{magenta, 38, 12, mediumShade, 3}};

// Each leg steps one column outward per row, from column 38 or 40 on row 13 down to row 16, just
// above the base.
constexpr Run kLeftLeg[] = {{magenta, 38, 13, mediumShade, 1},
                            {magenta, 37, 14, mediumShade, 1},
                            {magenta, 36, 15, mediumShade, 1},
                            {magenta, 35, 16, mediumShade, 1}};

constexpr Run kRightLeg[] = {{magenta, 40, 13, mediumShade, 1},
                             {magenta, 41, 14, mediumShade, 1},
                             {magenta, 42, 15, mediumShade, 1},
                             {magenta, 43, 16, mediumShade, 1}};

// Stage n is what the n-th miss adds, each in one colour (the rope and head in two).
using GallowsStage = std::span<const Run>;

// The order is relied on elsewhere: the rescue redraws from entry 5 onward, and the hanging's
// straight limbs erase these diagonal cells.
constexpr std::array<GallowsStage, kStages> kGallowsStages{
    kBase,    kPost,     kBeamAndBrace, kRopeAndHead, kShouldersAndBody,
    kLeftArm, kRightArm, kHips,         kLeftLeg,     kRightLeg,
};

}  // namespace

void drawStage(int n) {
  drawRuns(kGallowsStages[n - 1]);
  kit::setColour(white);
}

}  // namespace play
