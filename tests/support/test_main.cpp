#include <gtest/gtest.h>

#ifdef QC_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Tests run on the offscreen platform unless the caller chose another; tests
// of the layers below the widgets run without the Widgets module.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("Quillo Card"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
