// A card's paper taken without the paper dialog (for Print and the batch
// renderer's PDF) gives the page and the configuration that the dialog makes
// from the same paper configuration.

#include "card/paper_choice.h"
#include "printing/paper_dialog.h"
#include "support/scripted_prompts.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <limits>

TEST(PaperChoice, GivesThePageAndConfigurationThePaperDialogMakes)
{
    ScriptedPrompts prompts;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows go from -1 to Count inclusive, and with 3 orientations, 4 units and 4 sizes each row
    // gives 48 configurations. The sizes include fractions of a millimetre or inch and a width
    // that is not a number.
    QList<PaperConfig> configs;
    for (int row = -1; row <= PaperRows::Count; ++row) {
        for (int orientation : {0, 1, 7}) {
            for (int units : {0, 1, 2, 9}) {
                for (const QSizeF& size :
                     {QSizeF(148, 210), QSizeF(5.125, 7.005), QSizeF(333.333, 12.345), QSizeF(nan, 20)}) {
                    PaperConfig config = DefaultPaperConfig();
                    config.setPaperIndex(row);
                    config.setOrientation(orientation);
                    config.setUnitsIndex(units);
                    config.setPaperWidth(size.width());
                    config.setPaperLength(size.height());
                    configs << config;
                }
            }
        }
    }
    for (const double pixelsPerInch : {96.0, 144.0}) {
        // Set before the dialog and the choice are made, so that both work at the same resolution.
        ReportPage::setScreenPixelsPerInchForTesting(pixelsPerInch);
        for (const PaperConfig& config : configs) {
            SCOPED_TRACE(testing::Message()
                         << pixelsPerInch << " pixels per inch, row " << config.PaperIndex() << ", orientation "
                         << config.Orientation() << ", units " << config.UnitsIndex() << ", " << config.PaperWidth()
                         << " x " << config.PaperLength());
            // A new dialog for each configuration, so no setting from the one before can carry
            // over.
            PaperDialog dialog;
            dialog.loadPaperConfig(config);
            const ReportPage& fromDialog = dialog.reportPage();
            const PaperChoice choice(config);
            const ReportPage page = choice.page();
            EXPECT_EQ(page.paperSize(), fromDialog.paperSize());
            EXPECT_EQ(page.orientation(), fromDialog.orientation());
            EXPECT_EQ(page.units(), fromDialog.units());
            // Not-a-number is not equal to itself, so this check also demands that both ways turn
            // such a width into a real number.
            EXPECT_DOUBLE_EQ(page.widthTenths(), fromDialog.widthTenths());
            EXPECT_DOUBLE_EQ(page.lengthTenths(), fromDialog.lengthTenths());
            EXPECT_TRUE(page.pageLayout().isEquivalentTo(fromDialog.pageLayout()));
            PaperConfig saved;
            dialog.savePaperConfig(saved);
            // The whole stored record is compared, including fields not checked one by one; as
            // hex, a difference is readable in the failure message.
            EXPECT_EQ(choice.config().bytes().toHex().toStdString(), saved.bytes().toHex().toStdString());
            EXPECT_EQ(choice.cardSize(), QSize(saved.CardWidth(), saved.CardHeight()));
        }
    }
    // The setting is static and outlives this test. The checks above are EXPECT, not ASSERT, so a
    // mismatch does not skip this call.
    ReportPage::setScreenPixelsPerInchForTesting(0);
}
