#pragma once

#include "support/game/ScreenTest.h"

namespace tw {

/// The real client, from its first scene on, against a stand-in of its own: it signs in, downloads its data,
/// connects and opens the player's region. Drive it with touches, and assert on what it shows and on what
/// crossed the wire. An unexpected error in the log, a missing asset or a missing text fails the journey.
///
///     useProfile("veteran");                       // only needed to arrange something before the start
///     standin().editPlayer({{"=wealth.gold", 0}});
///     start();
///     tap("StatsPanel/_goldButton");
///     waitUntil([&] { return showsText("Market"); });
class Journey : public WithScreens<StandInTest> {
public:
    /// What the player starts with: "newcomer" (the default) or "veteran". Before anything else touches the player.
    void useProfile(const std::string& profile) { standin().setProfile(profile); }
    /// Launches, and waits until the first screen shows. Throws when start-up ends in a dialog instead.
    void start();
    void startAs(const std::string& profile);
    /// Quits, and starts a new client on the same data folder and account.
    void relaunch();

    // The steps of these, for journeys of start-up itself.
    void launch();
    void waitForGame();
    /// Ends the client, wherever it is, and readies a new one for `launch`.
    void closeClient() { restartClient(); }
    /// The splash screen is gone, and so is the fader after it.
    bool isInGame() const;

    /// Throws, saying what is on the screen, when so much virtual time passes first.
    void waitUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    /// The name of the current screen; empty between two.
    std::string screenName() const;
    /// Minimises the window for so long, while the device's calendar may be set forward or back.
    void suspendFor(int seconds, int calendarShiftSeconds = 0);
    /// Taps, and waits until the interface has settled.
    void press(std::string_view path);
    /// Opens, tap by tap, the chests that the chest screen shows, until it has gone.
    void openTheChestsShown();
    /// Waits for the message that tells of a refused request, and closes it.
    void dismissRefusal(std::string_view text = "That did not go through. Try again.");
    /// Waits so long for the dialog that tells of a lost connection, takes its way back, and waits until the game has
    /// started again.
    void comeBackAfterTheLoss(float limitSeconds = 30);
    /// Presses the button and waits until the window of that name is on top and settled.
    void openWindowWith(std::string_view button, std::string_view window);
    /// Taps along, as a clumsy player would, from the battle's start until its end window has come in and then settled
    /// for so long.
    void fightShownBattle(float settleSeconds = 3);
    /// Fails on what a player would see go wrong in `view` at a tablet's and a phone's shape, and keeps a picture of
    /// each, named after the view and the shape.
    void lookAtEachShape(const std::string& view);

protected:
    /// The bundles are mounted from the content folders, which saves most of a start's time; without `mountBundles`
    /// they are downloaded too.
    explicit Journey(const EngineTestOptions& screen = {});

    void waitForNetwork() override;

private:
    std::string describeScreen() const;
};

} // namespace tw
