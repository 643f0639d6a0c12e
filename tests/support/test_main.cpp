#include <gtest/gtest.h>

#ifdef QC_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Tests run on the offscreen platform and with the pinned fonts
// (tests/pinned_fonts.conf.in) unless the caller chose others, as CTest does;
// tests of the layers below the widgets run without the Widgets module.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", QC_PINNED_FONTS_CONF);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("Quillo Card"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
