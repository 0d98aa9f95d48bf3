// The window's colours under other colour schemes, at start and changed while it runs:
// every caption drawn in a scheme colour reaches 3:1 against what it is drawn on, the
// layout's fixed colours stay, and the scheme's colours follow the scheme. The default font,
// which menus and dialogs take, stays the system's.
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <memory>

#include "ui/form1.h"
#include "colours/readable_ink.h"

namespace {

// WCAG 2.x, computed here on its own so that the window's helper is checked against it.
double Luminance(const QColor& c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Scheme(const char* button, const char* buttonText, const char* highlight) {
    QPalette p{QColor(QString::fromUtf8(button))};
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::ButtonText, QColor(QString::fromUtf8(buttonText)));
        p.setColor(group, QPalette::WindowText, QColor(QString::fromUtf8(buttonText)));
        p.setColor(group, QPalette::Highlight, QColor(QString::fromUtf8(highlight)));
    }
    return p;
}

struct NamedScheme {
    const char* name;
    QPalette palette;
};

// Dark schemes as desktops ship them, a pale highlight on a light face, and a grey face
// that neither black nor white ink suits well.
std::vector<NamedScheme> Schemes() {
    return {
        {"qt6ct darker", Scheme("#424245", "#ffffff", "#12608a")},
        {"adwaita dark", Scheme("#353535", "#eeeeec", "#15539e")},
        {"black", Scheme("#000000", "#ffffff", "#0000ff")},
        {"pale highlight", Scheme("#f0f0f0", "#000000", "#a6d2ff")},
        {"mid grey", Scheme("#808080", "#c0c0c0", "#ff8000")},
    };
}

bool Listed(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// What the label is drawn on: its own ground, or the window's where it is transparent.
QColor GroundOf(const QLabel& label) {
    return label.autoFillBackground() ? label.palette().color(QPalette::Window)
                                      : label.parentWidget()->palette().color(QPalette::Window);
}

QColor InkOf(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

// The colours of every label and of the window, to compare two windows.
QStringList Colours(const QWidget& form) {
    QStringList colours{form.palette().color(QPalette::Window).name()};
    for (const QLabel* label : form.findChildren<QLabel*>())
        colours << label->objectName() + ' ' + InkOf(*label).name() + " on " + GroundOf(*label).name();
    return colours;
}

}  // namespace

class Form1SchemeTest : public QObject {
    Q_OBJECT

    QPalette original_;

    // Every label of the window against the scheme it should show.
    void CheckColours(const QWidget& form, const QPalette& scheme) {
        const QColor face = scheme.color(QPalette::Button);
        QCOMPARE(form.palette().color(QPalette::Window), face);
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            const QString name = label->objectName();
            const QByteArray where = name.toUtf8();
            const QColor ink = InkOf(*label), ground = GroundOf(*label);
            if (Listed(name, {"Label8(4)", "Label8(8)"})) QCOMPARE(ground, QColor(0, 255, 0));
            else if (name == "Label8(7)") QCOMPARE(ground, QColor(255, 255, 255));
            else QVERIFY2(ground == face, where);
            if (Listed(name, {"Label10", "Label11", "Label6", "Label9"})) {
                QCOMPARE(ink, QColor(255, 0, 0));
                continue;
            }
            if (Listed(name, {"Label13", "Label14"})) {
                QCOMPARE(ink, QColor(0, 255, 0));
                continue;
            }
            QVERIFY2(Contrast(ink, ground) >= 3.0, where + " " + ink.name().toUtf8() + " on " + ground.name().toUtf8());
            const bool highlight = Listed(name, {"Label8(5)", "Label8(6)", "Label5(0)", "Label5(1)", "Label5(2)", "Label5(3)",
                                                 "Label8(9)", "Label8(8)"});
            const QColor own = scheme.color(highlight ? QPalette::Highlight : QPalette::ButtonText);
            if (Contrast(own, ground) >= 3.0) QVERIFY2(ink == own, where);  // the scheme's own where it reads
            else if (own.hslSaturation() > 0) QVERIFY2(std::abs(ink.hslHue() - own.hslHue()) <= 2, where);
        }
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        original_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(original_); }

    // In the scheme Qt starts with only captions short of 3:1 move: on Linux the highlight on
    // green alone, under Wine's colours the highlight on the face too.
    void theDefaultSchemeMovesOnlyWhatFallsShort() {
        ui::Form1 form;
        CheckColours(form, original_);
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            const bool system = !Listed(label->objectName(), {"Label10", "Label11", "Label6", "Label9", "Label13", "Label14"});
            if (!system) continue;
            const bool highlight = Listed(label->objectName(), {"Label8(5)", "Label8(6)", "Label5(0)", "Label5(1)", "Label5(2)",
                                                                "Label5(3)", "Label8(9)", "Label8(8)"});
            const QColor own = original_.color(highlight ? QPalette::Highlight : QPalette::ButtonText);
            if (Contrast(own, GroundOf(*label)) < 3.0) QVERIFY(InkOf(*label) != own);
            else QCOMPARE(InkOf(*label), own);
        }
    }

    void readableAtStart_data() {
        QTest::addColumn<QPalette>("scheme");
        for (const NamedScheme& s : Schemes()) QTest::newRow(s.name) << s.palette;
    }
    void readableAtStart() {
        QFETCH(QPalette, scheme);
        QApplication::setPalette(scheme);
        ui::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CheckColours(form, scheme);
    }

    // Any number of changes while the window runs leave it as a window started in the
    // scheme it ends in.
    void schemeChangesWhileRunning() {
        ui::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        std::vector<NamedScheme> schemes = Schemes();
        schemes.push_back({"back to the start", original_});
        schemes.push_back({"dark again", Schemes().front().palette});
        for (const NamedScheme& s : schemes) {
            QApplication::setPalette(s.palette);
            QCoreApplication::processEvents();
            CheckColours(form, s.palette);
            ui::Form1 fresh;
            QCOMPARE(Colours(form), Colours(fresh));
        }
    }

    void styleChangesWhileRunning() {
        ui::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::setPalette(Schemes().front().palette);
        const QString before = QApplication::style()->name();
        for (const QString& style : {QStringLiteral("Windows"), before}) {
            QApplication::setStyle(QStyleFactory::create(style));
            QCoreApplication::processEvents();
            CheckColours(form, QApplication::palette(&form));
            ui::Form1 fresh;
            QCOMPARE(Colours(form), Colours(fresh));
        }
    }

    // The window sets its face on itself, never as the application's default: the system's
    // stays the default (and Qt keeps it following the theme), and the fields take the window's.
    void theDefaultFontStaysTheSystems() {
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(QGuiApplication::font(), system);
        ui::Form1 form;
        QCOMPARE(QGuiApplication::font(), system);
        for (const QLineEdit* field : form.findChildren<QLineEdit*>()) {
            QCOMPARE(field->font(), form.font());
            QCOMPARE(field->font().toString(), form.font().toString());
        }
    }

    // The ink drawn is the scheme's colour with its lightness moved just far enough.
    void theNearestReadableInk_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        const char* const grounds[] = {"#00ff00", "#ffffff", "#efefef", "#353535", "#000000", "#808080", "#777777"};
        const char* const inks[] = {"#308cc6", "#ffffff", "#000000", "#15539e", "#a6d2ff", "#ff8000", "#3daee9", "#7f7f7f"};
        for (const char* g : grounds)
            for (const char* i : inks) QTest::addRow("%s on %s", i, g) << QColor(i) << QColor(g);
    }
    void theNearestReadableInk() {
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        const QColor drawn = colours::ReadableInk(ink, ground, 3.0);
        if (Contrast(ink, ground) >= 3.0) {
            QCOMPARE(drawn, ink);
            return;
        }
        QVERIFY2(Contrast(drawn, ground) >= 3.0, qPrintable(drawn.name()));
        if (ink.hslSaturation() > 0 && drawn.lightness() > 5 && drawn.lightness() < 250) {
            QVERIFY(std::abs(drawn.hslHue() - ink.hslHue()) <= 2);
            QVERIFY(std::abs(drawn.hslSaturation() - ink.hslSaturation()) <= 3);
        }
        // Every lightness nearer to the ink's, on either side, falls short.
        const int moved = std::abs(drawn.lightness() - ink.lightness());
        for (int step = 0; step < moved; ++step)
            for (int l : {ink.lightness() - step, ink.lightness() + step}) {
                if (l < 0 || l > 255) continue;
                const QColor nearer = QColor::fromHslF(std::max(ink.hslHueF(), 0.0f), ink.hslSaturationF(), float(l) / 255.0f);
                QVERIFY2(Contrast(nearer.toRgb(), ground) < 3.0, qPrintable(nearer.toRgb().name()));
            }
    }
};

QTEST_MAIN(Form1SchemeTest)
#include "form1_scheme_test.moc"
