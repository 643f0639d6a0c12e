#pragma once
#include <QMainWindow>

class Tfrmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrmmain(QWidget* parent = nullptr);
};
