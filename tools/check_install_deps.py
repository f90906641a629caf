#!/usr/bin/env python3
"""Runs scripts/install-deps.sh against stand-ins for dpkg-query, apt-get and
sudo, as root and as an ordinary user, and checks what it runs and says.

Every package reads as missing. Root runs apt-get itself; a user with sudo
goes through it; a user without sudo (Debian's default when root has a
password) is told what to run as root, and nothing is run. Under root the
ordinary user is played by "nobody". Exit status 1 names the faults.
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPT = os.path.join(ROOT, "scripts", "install-deps.sh")
NOBODY = 65534

# A stand-in that writes its name and arguments to the record and succeeds.
RECORDER = '#!/bin/sh\necho "${0##*/} $*" >>"$RECORD"\n'


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, 0o755)


def make_bin(folder, with_sudo):
    """A PATH of its own: the tools the script needs, and the stand-ins."""
    os.mkdir(folder)
    for tool in ("sh", "grep", "id"):
        os.symlink(shutil.which(tool), os.path.join(folder, tool))
    # Nothing installed.
    write(os.path.join(folder, "dpkg-query"), "#!/bin/sh\nexit 1\n")
    write(os.path.join(folder, "apt-get"), RECORDER)
    if with_sudo:
        write(os.path.join(folder, "sudo"), RECORDER + 'exec "$@"\n')


def run(work, case, with_sudo, as_user):
    folder = os.path.join(work, case)
    make_bin(folder, with_sudo)
    record = os.path.join(work, case + ".record")
    write(record, "")
    os.chmod(record, 0o666)
    env = {"PATH": folder, "RECORD": record}
    demote = None
    if as_user and os.geteuid() == 0:
        def demote():
            os.setgroups([])
            os.setgid(NOBODY)
            os.setuid(NOBODY)
    result = subprocess.run([os.path.join(folder, "sh"), SCRIPT], env=env, cwd=ROOT, preexec_fn=demote,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=60)
    with open(record, encoding="utf-8") as f:
        return result, f.read().splitlines()


def main():
    faults = []
    if not as_user_possible():
        print("install-deps: skipped, no ordinary user can be played")
        return 0
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o755)
        if os.geteuid() == 0:
            result, calls = run(work, "root", with_sudo=False, as_user=False)
            if result.returncode != 0 or not calls or not calls[0].startswith("apt-get update"):
                faults.append("as root: apt-get not run directly (%d, %s)" % (result.returncode, calls))

        result, calls = run(work, "sudo", with_sudo=True, as_user=True)
        if result.returncode != 0 or not calls or not calls[0].startswith("sudo apt-get update"):
            faults.append("a user with sudo: apt-get not run through sudo (%d, %s, %s)"
                          % (result.returncode, calls, result.stderr.strip()))

        result, calls = run(work, "nosudo", with_sudo=False, as_user=True)
        said = result.stderr
        if result.returncode != 1:
            faults.append("a user without sudo: exit status %d, not 1: %s" % (result.returncode, said.strip()))
        if calls:
            faults.append("a user without sudo: ran %s" % calls)
        for words in ("sudo is not installed", "Run as root:",
                      "su -c 'apt-get update && apt-get install -y --no-install-recommends cmake g++ "):
            if words not in said:
                faults.append("a user without sudo: %r missing in: %s" % (words, said.strip()))
        if "not found" in said:
            faults.append("a user without sudo: the shell's own error: %s" % said.strip())
    for fault in faults:
        print("scripts/install-deps.sh: " + fault)
    return 1 if faults else 0


def as_user_possible():
    """An ordinary user: this one, or nobody when run as root."""
    if os.geteuid() != 0:
        return True
    try:
        st = os.stat(SCRIPT)
    except OSError:
        return False
    # nobody must be able to reach and read the script.
    return bool(st.st_mode & stat.S_IROTH)


if __name__ == "__main__":
    sys.exit(main())
