// The tip of the day: layout, the stored option at creation (with its write-back), "Next Tip",
// closing and showing from the tray.
#include "dialogs/tip_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "settings/registry_values.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using platform::RegistryRoot;

// A registry that counts the values written into it.
class CountingRegistry final : public platform::RegistryOperations {
  public:
    // Wraps another registry and passes every call straight through, counting only value writes.
    // The wrapped registry must outlive it.
    explicit CountingRegistry(platform::RegistryOperations& file) : file_(file) {}
    // Number of setValue calls so far. Seeding helpers set it back to zero, so only the window's
    // own writes are counted.
    int writes = 0;

    platform::RegistryKey openKey(RegistryRoot root, const QString& path,
                                  std::uint32_t access) override {
        return file_.openKey(root, path, access);
    }
    platform::RegistryKey createKey(RegistryRoot root, const QString& path,
                                    std::uint32_t access) override {
        return file_.createKey(root, path, access);
    }
    bool queryValueInfo(platform::RegistryKey key, const QString& name,
                        platform::RegistryType& type, std::uint32_t& size) override {
        return file_.queryValueInfo(key, name, type, size);
    }
    bool queryValue(platform::RegistryKey key, const QString& name, QByteArray& data) override {
        return file_.queryValue(key, name, data);
    }
    bool setValue(platform::RegistryKey key, const QString& name, platform::RegistryType type,
                  const QByteArray& data) override {
        ++writes;
        return file_.setValue(key, name, type, data);
    }
    void closeKey(platform::RegistryKey key) override { file_.closeKey(key); }

  private:
    platform::RegistryOperations& file_;
};

// Each test gets its own scratch registry, seen through the counter.
struct TipWindowTest : ::testing::Test {
    testing::ScratchRegistry scratch;
    CountingRegistry registry{scratch.registry()};

    // Seeds the "tip" value under the options key in the local-machine root, then zeroes the count
    // so the seeding is not mistaken for a write by the window.
    void store(const QString& text) {
        ASSERT_TRUE(settings::writeStringValue(registry, RegistryRoot::LocalMachine,
                                               settings::kProOptionsKey, QStringLiteral("tip"),
                                               text));
        registry.writes = 0;
    }
    // Reads the stored "tip" value back; the optional is empty when the value is absent.
    std::optional<QString> stored() {
        return settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                         settings::kProOptionsKey, QStringLiteral("tip"));
    }
};

TEST_F(TipWindowTest, Layout) {
    // The second argument picks the first tip shown: here tip 2, after which the cycle wraps to 0.
    TipWindow window(&registry, 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tip of day"));
    EXPECT_EQ(window.size(), QSize(398, 214));
    // Equal minimum and maximum sizes fix the window at 398 x 214.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.headingLabel()->text(), QStringLiteral("Did you now?"));
    // QFontInfo resolves the font actually used, so this checks the real pixel size of the
    // heading.
    EXPECT_EQ(QFontInfo(window.headingLabel()->font()).pixelSize(), 24);  // at the reference font
    EXPECT_EQ(window.showAtStartupBox()->text(), QStringLiteral("Show tips at startup"));
    EXPECT_EQ(window.showAtStartupBox()->pos(), QPoint(16, 184));
    EXPECT_EQ(window.nextButton()->text(), QStringLiteral("Next Tip"));
    EXPECT_EQ(window.nextButton()->geometry(), QRect(232, 185, 75, 21));
    EXPECT_EQ(window.closeButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(window.closeButton()->geometry(), QRect(312, 185, 75, 21));
    EXPECT_TRUE(window.tipText()->wordWrap());
    EXPECT_EQ(window.tipText()->pos(), QPoint(64, 63));
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(2));
    EXPECT_EQ(window.cycle().nextTipIndex(), 0);
    // The separator is found by object name and is drawn disabled.
    auto* rule = window.findChild<QLabel*>(QStringLiteral("rule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_FALSE(rule->isEnabled());
    // The longest tip fits its label.
    window.tipText()->setText(tipDisplayText(0));
    // The height needed at the label's own width must not exceed its height, so the wrapped text
    // is not clipped.
    EXPECT_LE(window.tipText()->heightForWidth(window.tipText()->width()),
              window.tipText()->height());
}

// Only "-1" and "True" tick the box and show the window at creation. "True" is rewritten as "-1"
// and "-1" is written again, one write each. Every other value, an empty one or a missing one, is
// left as it was with no write.
TEST_F(TipWindowTest, StoredOptionAtCreation) {
    const struct {
        std::optional<const char*> stored;
        bool ticked;
        std::optional<const char*> afterwards;
        int writes;
    } cases[] = {
        {"-1", true, "-1", 1},  // written again
        {"True", true, "-1", 1},  {"0", false, "0", 0}, {"False", false, "False", 0},
        {"yes", false, "yes", 0}, {"", false, "", 0},   {std::nullopt, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // A fresh registry per case keeps one case's writes out of the next.
        testing::ScratchRegistry caseScratch;
        CountingRegistry fresh(caseScratch.registry());
        if (c.stored) {
            ASSERT_TRUE(settings::writeStringValue(fresh, RegistryRoot::LocalMachine,
                                                   settings::kProOptionsKey, QStringLiteral("tip"),
                                                   QString::fromLatin1(*c.stored)));
            // Seeding does not count toward the window's writes.
            fresh.writes = 0;
        }
        const char* name = c.stored.value_or("(missing)");
        TipWindow window(&fresh);
        EXPECT_EQ(window.showAtStartupBox()->isChecked(), c.ticked) << name;
        EXPECT_EQ(window.isVisible(), c.ticked) << name;
        EXPECT_EQ(fresh.writes, c.writes) << name;
        const auto now = settings::readStringValue(fresh, RegistryRoot::LocalMachine,
                                                   settings::kProOptionsKey, QStringLiteral("tip"));
        EXPECT_EQ(now, c.afterwards ? std::optional<QString>(QString::fromLatin1(*c.afterwards))
                                    : std::nullopt)
            << name;
        window.hide();
    }
}

TEST_F(TipWindowTest, TheBoxStoresEveryChange) {
    TipWindow window(&registry);
    // No value is stored yet, so the box starts unticked: the first click ticks it and stores
    // "-1", the second unticks it and stores "0".
    window.showAtStartupBox()->click();
    EXPECT_EQ(stored(), QStringLiteral("-1"));
    window.showAtStartupBox()->click();
    EXPECT_EQ(stored(), QStringLiteral("0"));
    // The click still ticks the box even though there is nowhere to store it.
    TipWindow withoutRegistry(nullptr);  // nothing to store into: nothing breaks
    withoutRegistry.showAtStartupBox()->click();
    EXPECT_TRUE(withoutRegistry.showAtStartupBox()->isChecked());
}

TEST_F(TipWindowTest, NextTipCyclesAndClosingKeepsTheTip) {
    TipWindow window(&registry, 1);
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(1));
    window.nextButton()->click();
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(2));
    window.nextButton()->click();
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(0));
    window.nextButton()->click();
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(1)) << "three presses: the first again";
    // A fourth press moves to tip 2, which the modal showing must keep.
    window.nextButton()->click();

    // From the tray: modal; it shows the tip shown before closing.
    QString shown;
    // showModal blocks in its own event loop, so the zero-delay timer runs inside it. It checks
    // modality, records the tip and closes the window, which lets showModal return.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.isModal());
        shown = window.tipText()->text();
        window.closeButton()->click();
    });
    window.showModal();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shown, tipDisplayText(2));
    window.nextButton()->click();
    EXPECT_EQ(window.tipText()->text(), tipDisplayText(0)) << "the cycle goes on from there";
}

TEST_F(TipWindowTest, AskingFromTheTrayWhileShownAtStartBringsItToTheFront) {
    // "-1" makes the window show itself, non-modal, while it is being constructed.
    store(QStringLiteral("-1"));
    TipWindow window(&registry);
    ASSERT_TRUE(window.isVisible());
    // Already visible: showModal enters no modal loop, and the window stays non-modal.
    window.showModal();  // returns at once, no error box
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    window.hide();
}

}  // namespace
}  // namespace halvane
