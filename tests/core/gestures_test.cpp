// The swipe-sequence package on its own: strokes and the detector, fed scripted drags.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "gestures/custom_gesture_detector.h"
#include "gestures/gesture_line.h"

namespace orr::gestures {
namespace {

using D = StrokeDirection;

// One pan update: the change in x and y passed to panUpdate.
struct Move {
    double dx;
    double dy;
};
// The detector calls that are not movement: panStart, panEnd and renewGestures.
enum class Event { start, end, rebuild };
using Step = std::variant<Event, Move>;

// Runs `steps` on a detector of `strokes` and returns its results in order.
std::vector<bool> runDrag(const std::vector<D>& strokes, const std::vector<Step>& steps) {
    // One GestureLine per direction, in the given order; the detector takes the list by move and
    // owns it from then on.
    std::vector<std::unique_ptr<Gesture>> list;
    for (D d : strokes)
        list.push_back(std::make_unique<GestureLine>(d));
    std::vector<bool> results;
    // The callback appends every result the detector reports, so the returned vector shows how
    // many results there were as well as their values.
    CustomGestureDetector detector(std::move(list), [&](bool r) { results.push_back(r); });
    for (const Step& step : steps) {
        // A Move is fed to panUpdate; any other step is an Event and is mapped to its detector
        // call.
        if (const Move* m = std::get_if<Move>(&step)) {
            detector.panUpdate(m->dx, m->dy);
        } else {
            switch (std::get<Event>(step)) {
            case Event::start:
                detector.panStart();
                break;
            case Event::end:
                detector.panEnd();
                break;
            case Event::rebuild:
                detector.renewGestures();
                break;
            }
        }
    }
    return results;
}

// Short names so that the case tables below read as sequences of steps.
constexpr Event start = Event::start;
constexpr Event end = Event::end;
constexpr Event rebuild = Event::rebuild;

// The cases fix a stroke's bounds: it starts once its offset along the direction reaches 25,
// completes when that offset passes 100 after the start, and fails once its across offset reaches
// 40 either way.
TEST(GestureLine, StartsCompletesAndFailsAtItsBounds) {
    struct Case {
        const char* name;
        D direction;
        std::vector<Move> moves;
        bool started, completed, failed;
    };
    // Worked example from the cases: 25 starts the stroke, which resets its offsets and counts the
    // same 25 again, so 75 more makes exactly 100 and does not complete, while 75.5 more makes
    // 100.5 and does.
    const std::vector<Case> cases = {
        {"24.9 along does not start", D::right, {{24.9, 0}}, false, false, false},
        {"25 along starts (bound included)", D::right, {{25, 0}}, true, false, false},
        // The starting 25 counts again: 25 + 75 = 100 is not past 100.
        {"exactly 100 after the start does not complete",
         D::right,
         {{25, 0}, {75, 0}},
         true,
         false,
         false},
        {"100.5 after the start completes", D::right, {{25, 0}, {75.5, 0}}, true, true, false},
        {"a first move of 30 starts and counts 30",
         D::left,
         {{-30, 0}, {-70.5, 0}},
         true,
         true,
         false},
        {"a first move of 30 and 70 more is exactly 100",
         D::left,
         {{-30, 0}, {-70, 0}},
         true,
         false,
         false},
        {"39.9 across does not fail", D::up, {{0, -25}, {39.9, 0}}, true, false, false},
        {"40 across fails (bound included)", D::up, {{0, -25}, {-40, 0}}, true, false, true},
        // Before the start the offsets are summed but the across offset is not judged; the start
        // then forgets them.
        {"movement before the start is forgotten",
         D::down,
         {{35, 10}, {0, 15}, {0, 101}},
         true,
         true,
         false},
        {"across offset before the start is not a failure",
         D::down,
         {{60, 0}, {0, 25}},
         true,
         false,
         false},
        {"the starting movement's across part counts again",
         D::down,
         {{60, 0}, {-60, 25}},
         true,
         false,
         true},
        {"a completed stroke keeps counting and can still fail",
         D::down,
         {{0, 25}, {0, 80}, {39, 0}, {1, 0}},
         true,
         true,
         true},
        {"movement against the direction does not start",
         D::right,
         {{-50, 0}},
         false,
         false,
         false},
    };
    // Each case uses a fresh GestureLine, so no state carries over between cases.
    for (const Case& c : cases) {
        GestureLine line(c.direction);
        for (const Move& m : c.moves)
            line.update(m.dx, m.dy);
        EXPECT_EQ(line.started(), c.started) << c.name;
        EXPECT_EQ(line.completed(), c.completed) << c.name;
        EXPECT_EQ(line.failed(), c.failed) << c.name;
    }
}

TEST(GestureLine, CounterAxisAndOffsetsFollowTheDirection) {
    // The counter axis is the one across the direction: vertical for left and right, horizontal
    // for up and down.
    EXPECT_EQ(GestureLine(D::left).counterAxis(), Axis::vertical);
    EXPECT_EQ(GestureLine(D::right).counterAxis(), Axis::vertical);
    EXPECT_EQ(GestureLine(D::up).counterAxis(), Axis::horizontal);
    EXPECT_EQ(GestureLine(D::down).counterAxis(), Axis::horizontal);

    GestureLine line(D::right);
    line.update(30, 5);  // starts: offsets reset, then (30, 5) counted again
    line.update(10, -2); // (40, 3)
    EXPECT_DOUBLE_EQ(line.gestureX(), 40);
    EXPECT_DOUBLE_EQ(line.gestureY(), 3);
    // reset clears the started state and the offsets.
    line.reset();
    EXPECT_FALSE(line.started());
    EXPECT_EQ(line.gestureX(), 0);
}

// Each case replays a script of drags through runDrag and compares every reported result, in
// order; an empty list means the detector reported nothing.
TEST(CustomGestureDetector, ScriptedDrags) {
    // Each stroke: 25 to start (counted again), then 80 more: 105 > 100.
    const std::vector<D> rdl = {D::right, D::down, D::left};
    struct Case {
        const char* name;
        std::vector<D> strokes;
        std::vector<Step> steps;
        std::vector<bool> results;
    };
    const std::vector<Case> cases = {
        {"the right sequence in one drag reports true once",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, 25}, Move{0, 80}, Move{-25, 0}, Move{-80, 0},
          Move{-200, 0}, end},
         {true}},
        {"after success further movement in the same drag is ignored",
         {D::up},
         {start, Move{0, -25}, Move{0, -80}, Move{0, -80}, Move{0, -80}, end},
         {true}},
        {"each direction alone",
         {D::left},
         {start, Move{-25, 0}, Move{-80, 0}, end, start, Move{25, 0}, Move{80, 0}, end},
         {true, false}},
        {"two of three strokes then the end of the drag reports false",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, 25}, Move{0, 80}, end},
         {false}},
        {"three strokes over two drags report false twice",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, 25}, Move{0, 80}, end, start, Move{-25, 0},
          Move{-80, 0}, end},
         {false, false}},
        // After the first stroke completes, an upward drift is judged by the right stroke: its
        // across offset (105 along, -40 across) fails before the down stroke starts.
        {"a wrong stroke between strokes ends silently",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, -40}, Move{0, 200}, end},
         {}},
        {"a stroke that fails before completing reports false at pan end",
         rdl,
         {start, Move{25, 0}, Move{10, 40}, Move{200, 0}, end},
         {false}},
        {"movement while idle is ignored", {D::right}, {Move{25, 0}, Move{80, 0}, end}, {}},
        // The rebuild drops the first stroke's 105 - 60 = 45 of progress but keeps the index:
        // the second stroke still completes after it, and the first starts again from 0.
        {"a rebuild mid-drag keeps the index and drops the current stroke's progress",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, 25}, Move{0, 30}, rebuild, Move{0, 60}, end},
         {false}},
        {"a rebuild mid-drag: the renewed stroke needs its full length again",
         rdl,
         {start, Move{25, 0}, Move{80, 0}, Move{0, 25}, Move{0, 30}, rebuild, Move{0, 25},
          Move{0, 80}, Move{-25, 0}, Move{-80, 0}, end},
         {true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runDrag(c.strokes, c.steps), c.results) << c.name;
}

// Checks the detector's state directly: 110 to the right completes the first stroke and moves the
// index to 1, and 30 down starts the second.
TEST(CustomGestureDetector, IndexAndTrackingAcrossARebuild) {
    std::vector<std::unique_ptr<Gesture>> list;
    list.push_back(std::make_unique<GestureLine>(D::right));
    list.push_back(std::make_unique<GestureLine>(D::down));
    CustomGestureDetector detector(std::move(list), [](bool) {});
    detector.panStart();
    detector.panUpdate(110, 0);
    EXPECT_EQ(detector.currentIndex(), 1);
    detector.panUpdate(0, 30);
    EXPECT_TRUE(detector.gestureList()[1]->started());
    // The rebuild keeps the index and tracking but gives fresh strokes, so the second stroke is no
    // longer started.
    detector.renewGestures();
    EXPECT_EQ(detector.currentIndex(), 1);
    EXPECT_TRUE(detector.tracking());
    EXPECT_FALSE(detector.gestureList()[1]->started());
}

} // namespace
} // namespace orr::gestures
