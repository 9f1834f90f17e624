// A browser's processes ended with it: the browser and every helper it
// started, so none is left writing to its profile or holding the test's
// output open.
'use strict';

const fs = require('node:fs');
const {until} = require('../until.js');

// When the child ended, once it has.
function watchExit(child) {
  return new Promise((resolve) => child.on('exit', () => resolve(Date.now())));
}

// The child's process group is signalled only while node has not reaped the
// child: until then no other process can have its number, so no other
// group is hit.
async function endProcessGroup(child, exited) {
  if (child.exitCode === null && child.signalCode === null) {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch { /* gone already */ }
  }
  const endedAt = await exited;
  await until(() => {
    const left = helpersLeft(child.pid, endedAt);
    for (const pid of left) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch { /* gone already */ }
    }
    return left.length === 0;
  }, "the browser's processes to end");
}

// The processes of the browser's group that were started before it ended,
// each by its own number: a group that took the number since is another's.
function helpersLeft(group, endedAt) {
  let bootMs;
  try {
    bootMs = Date.now() - Number(fs.readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
  } catch {
    return [];
  }
  const ticksMs = 10; // the kernel's clock ticks, 100 a second
  const left = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // ended meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    // A helper that has ended waits as a zombie for the init process to reap
    // it, which this machine's does up to seconds late: it holds no file
    // and runs nothing, so it is not left.
    if (fields[0] === 'Z' || fields[0] === 'X') continue;
    const startedMs = bootMs + Number(fields[19]) * ticksMs;
    if (Number(fields[2]) === group && startedMs <= endedAt) left.push(Number(entry));
  }
  return left;
}

module.exports = {endProcessGroup, watchExit};
