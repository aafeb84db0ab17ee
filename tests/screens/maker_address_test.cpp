// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's web address on the title screen: the homepage the build names, as a player types
// it, and nothing where the build names none or one of the names kept for examples, which lead
// nowhere; drawn in its box at the enlarged size, smaller where a long address needs it.
#include <QFontMetrics>

#include "colours_and_fonts.h"
#include "harness.h"
#include "title_screen.h"
#include "twips.h"

using namespace snl;
using namespace snl::testing;

class MakerAddress : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every row of every test, also those that start no program. By then the test's local
  // variables, its Program among them, are already destroyed.
  void cleanup() { settleAfterEnd(); }

  // An empty second column means that nothing is to be shown. The first rows fix what is trimmed:
  // the scheme, blanks at both ends and the closing slash, while a path such as "/snakes" stays.
  void aHomepageIsShownAsAPlayerTypesIt_data() {
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("a site") << "https://www.brindor.net/"
                            << "www.brindor.net";
    QTest::newRow("a page") << "http://games.brindor.net/snakes/"
                            << "games.brindor.net/snakes";
    // The scheme is recognised in capitals too, but the name keeps the letters as they were
    // written.
    QTest::newRow("capitals") << "HTTPS://Brindor.Net"
                              << "Brindor.Net";
    QTest::newRow("blanks") << "  https://brindor.net/  "
                            << "brindor.net";
    QTest::newRow("no scheme") << "brindor.net"
                               << "brindor.net";
    // Ends in "example.org" without belonging to it. A plain test of the ending would wrongly
    // blank it; the match has to begin at the start of the name or after a dot, as in the next
    // row.
    QTest::newRow("a near name") << "https://notexample.org/"
                                 << "notexample.org";
    QTest::newRow("the package's placeholder") << "https://snakes-and-ladders.example.org/"
                                               << "";
    QTest::newRow("example.com") << "https://example.com"
                                 << "";
    QTest::newRow("example.net, with a path") << "https://www.example.net/game"
                                              << "";
    // Capitals and the closing dot of a fully qualified name must not hide a reserved name.
    QTest::newRow("EXAMPLE.ORG.") << "https://EXAMPLE.ORG./"
                                  << "";
    QTest::newRow("the .example name") << "brindor.example"
                                       << "";
    QTest::newRow(".test") << "https://brindor.test/"
                           << "";
    QTest::newRow(".invalid") << "https://brindor.invalid"
                              << "";
    // The port has to be set aside before the name is compared, or "localhost:8080" would not
    // match.
    QTest::newRow("localhost, with a port") << "http://localhost:8080/"
                                            << "";
    QTest::newRow("a scheme alone") << "https://"
                                    << "";
  }

  void aHomepageIsShownAsAPlayerTypesIt() {
    QFETCH(QString, homepage);
    QFETCH(QString, shown);
    // Kept in a variable so that the bytes outlive the call, as the view that comes back may point
    // into them.
    const QByteArray text = homepage.toUtf8();
    const std::string_view address =
        screens::shownAddress(std::string_view(text.constData(), text.size()));
    // A string_view need not end in a null character, so the length is passed along.
    QCOMPARE(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), shown);
  }

  // What this build shows: its own homepage, shown as above, in the label of the title screen.
  void theTitleScreenShowsTheBuildsAddress() {
    Answerer answerer;
    screens::Program program;
    screens::TitleScreen* title = skipIntro(program);
    QVERIFY(title != nullptr);
    auto* label = find<QLabel>(title, "Label4");
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString::fromUtf8(screens::kMakerAddress));
    // The expected text goes through the same function as the rows above, so this test checks only
    // that the build's homepage reaches the label. The rows check the trimming itself.
    const std::string_view expected = screens::shownAddress(SNL_EXPECTED_HOMEPAGE);
    QCOMPARE(QString::fromUtf8(screens::kMakerAddress),
             QString::fromUtf8(expected.data(), static_cast<qsizetype>(expected.size())));
    program.end();
  }

  void anAddressFitsItsBox_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("short") << "www.brindor.net" << true;
    QTest::newRow("long") << "snakes-and-ladders.brindor.net" << false;
  }

  void anAddressFitsItsBox() {
    QFETCH(QString, address);
    QFETCH(bool, enlarged);
    // The width here and the height of 375 below are those of the title screen's Label4, in twips.
    const int width = screens::px(2415);
    const QFont font = screens::addressFont(address, width);
    QVERIFY(QFontMetrics(font).horizontalAdvance(address) <= width);
    QVERIFY(QFontMetrics(font).height() <= screens::px(375));
    // Checked both ways: the short address must keep the large size, and the long one must differ
    // from it, not merely fit. pixelSize() is -1 for a font sized in points, so the comparison has
    // meaning only while both fonts are sized in pixels.
    QCOMPARE(font.pixelSize() == screens::largeFont(false, false).pixelSize(), enlarged);
    QVERIFY(!font.bold() && !font.italic());
  }
};

SNL_SCREEN_TEST_MAIN(MakerAddress)
#include "maker_address_test.moc"
