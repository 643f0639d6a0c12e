#include <QApplication>
#include <gtest/gtest.h>

// Widgets run on the offscreen platform unless the caller chose another.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
