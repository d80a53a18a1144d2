#pragma once

#include "support/game/ScreenTest.h"

namespace tw {

/// Opens one window or screen for the veteran player, at 4:3 and at 19.5:9 and in each finished locale, checks that it
/// shows with no error and no label out of its box, and saves its picture. Each feature lists its own in one file of
/// this folder:
///
///     GALLERY(SitesWindow) {
///         IoCHelper::instantiate<SitesPresenter>()->open();
///     }
///     GALLERY_VARIANT(SitesWindow, Empty) { ... }
///
/// The name is that of the component class that must then be showing.
class Gallery : public ScreenTest {
public:
    struct Entry {
        std::string className;
        std::string name;
        Gallery* (*create)(const EngineTestOptions& screen);
    };

    static bool add(const Entry& entry);
    static const List<std::string>& listedClasses() { return classes(); }
    /// The locales that the gallery shows its windows in: TIDEWELL_LOCALES, or else every finished one.
    static const List<std::string>& locales();
    /// What start-up asks the device's store for, so that the windows' real-money items have their prices.
    static void fetchStoreProducts();

    explicit Gallery(const EngineTestOptions& screen) : ScreenTest("veteran", screen) {}

protected:
    /// Opens the entry's window; the walk calls it again whenever a tap has taken the window away.
    virtual void open() = 0;
    /// For a sheet of widgets that is no window on the stack: puts the panels away as a window would have them.
    static void putPanelsAway();
    /// A sheet of widgets in the kit's dialog, with that title and frame, where windows go and with the panels put
    /// away. `children` is the dialog's list of children in the template's text, each line starting "  - ".
    Ref<SceneObject> showSheet(const std::string& title, int width, int height, const std::string& children);
    /// The path of a window's tab, which is named after its caption in the current locale.
    static std::string tabOf(const std::string& window, const std::string& captionKey);

private:
    static List<std::string>& classes();
    void TestBody() override;
    /// Taps every button of the window in turn (GalleryWalk.cpp).
    void walk();

    std::string _className;
    std::string _entryName;
    std::string _shotName;
    std::string _locale;
    bool _walking = false;
};

#define GALLERY(Class) GALLERY_VARIANT(Class, )
#define GALLERY_VARIANT(Class, Variant)                                                                                \
    struct Gallery##Class##Variant : Gallery {                                                                         \
        using Gallery::Gallery;                                                                                        \
        void open() override;                                                                                          \
    };                                                                                                                 \
    const bool kListed##Class##Variant = Gallery::add({#Class, #Class #Variant, [](const auto& screen) -> Gallery* {   \
                                                           return new Gallery##Class##Variant(screen);                 \
                                                       }});                                                            \
    void Gallery##Class##Variant::open()

} // namespace tw
