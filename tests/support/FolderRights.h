#pragma once

// A folder open to changes of its files but not to new ones, as a shared
// folder can be. Its rights bind an administrator too only as another user,
// so a test run as root takes another user's rights while it saves.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <unistd.h>

inline void TakeNoNewFiles(const QString& folder, const QString& existingFile)
{
    const auto anyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(existingFile, anyone));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
}

// The folder back in the owner's hands, so that it can be removed.
inline void TakeNewFilesAgain(const QString& folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct AsAnotherUser {
    uid_t self = geteuid();
    AsAnotherUser()
    {
        if (self == 0) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~AsAnotherUser()
    {
        if (self == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
};
