#pragma once
// A shown main window whose error boxes are collected instead of shown (and
// whose question before unsaved changes go is answered "Não salvar"), with a
// lookup of its widgets by object name.

#include "ui/TfrmMain.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        // A close with changes throws them away unless a test answers itself.
        window->SetSaveChangesAnswerer([this](const std::string& q) {
            questions.push_back(q);
            return SaveChangesAnswer::Discard;
        });
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }

    template <class W> W* Find(const char* name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
    std::vector<std::string> questions;
};

} // namespace tavro::ui
