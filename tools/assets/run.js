// Running the outside programs of the build, a few at a time.

import { execFile } from 'node:child_process';
import os from 'node:os';

import { SourceError } from './sources.js';

let freeSlots = Math.max(2, os.cpus().length);
const waiting = [];

function execute(program, args, input) {
  return new Promise((resolve, reject) => {
    const options = { encoding: 'buffer', maxBuffer: Infinity };
    const child = execFile(program, args, options, (error, stdout, stderr) => {
      if (!error) resolve(stdout);
      else if (error.code === 'ENOENT') reject(new SourceError(`${program} is not installed`));
      else reject(new SourceError(`${program} failed: ${String(stderr).trim() || error.message}`));
    });
    // A program that stops reading early reports why through its exit status.
    child.stdin.on('error', () => {}).end(input);
  });
}

/** Runs `program` with `input` on its standard input; resolves to its standard output. */
export async function run(program, args, input) {
  if (freeSlots > 0) freeSlots--;
  else await new Promise((resume) => waiting.push(resume));
  try {
    return await execute(program, args.map(String), input);
  } finally {
    if (waiting.length > 0) waiting.shift()();
    else freeSlots++;
  }
}

/** Encodes `input` into `file`, leaving out the tags that differ from one ffmpeg to the next. */
export function ffmpeg(input, inputOptions, outputOptions, file) {
  const args = [...inputOptions, '-i', '-', ...outputOptions, '-fflags', '+bitexact', file];
  return run('ffmpeg', ['-v', 'error', '-y', ...args], input);
}
