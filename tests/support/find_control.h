#pragma once
#include <QObject>
#include <QString>

#include <gtest/gtest.h>
#include <stdexcept>

// A control of a window found as a UI test finds it, by its object name; a
// missing one fails the test.
template <class Control>
Control* findControl(const QObject& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control) {
        ADD_FAILURE() << "no control named " << name.toStdString();
        throw std::runtime_error("missing control");
    }
    return control;
}
